/*
 * Checks that pictures named by the UI end up as something a player can recognise. The first tests
 * walk the registered scenes, gather sprite names and ask UiRenderer::lookOf how each would be
 * drawn, without rendering a frame to pixels. The later ones draw small scenes through the client
 * fixture, then read back either the caption shown for a sprite or the pixels of its icon.
 * Captions depend on the current language, so those checks set the language before each draw.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "client/ButtonCaptions.h"
#include "client/ButtonIcons.h"
#include "client/UiRenderer.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/localization/Localization.h"
#include "platform/localization/TermSource.h"
#include "support/ClientFixture.h"

namespace lv {
namespace {

constexpr const char* kLanguages[] = {"English", "French",  "Chinese", "Portuguese", "Russian",
                                      "Hindi",   "Spanish", "Arabic",  "japanese"};

// Every button the scenes build without words of their own must show a pictogram or a term the
// nine languages translate; a new one would otherwise show its picture's raw name in English.
TEST(ButtonFacesTest, EveryCaptionlessButtonOfEverySceneHasAnIconOrATranslatedTerm) {
    test::TempDir dir;
    HostOptions o;
    o.dataDir = dir.path().string();
    GameHost host(o);
    // A set, so a picture shared by many buttons or scenes is checked and reported once.
    std::set<std::string> pictures;
    for (const std::string& scene : host.engine().sceneRegistry().names()) {
        if (!host.open(scene)) continue;
        for (int i = 0; i < 3; ++i) host.frame(1.0f / 30.0f);
        std::vector<Button*> buttons;
        // The true flag takes in inactive objects, so buttons in panels that are still closed are
        // checked as well.
        host.engine().findObjectsOfType<Button>(buttons, true);
        for (const Button* b : buttons) {
            const Image* image = b->gameObject().getComponent<Image>();
            // A Text anywhere below the button, even an inactive one, counts as its own words and
            // takes the button out of this check.
            if (!image || image->sprite.empty() ||
                b->gameObject().getComponentInChildren<Text>(true))
                continue;
            pictures.insert(image->sprite);
        }
    }
    // Without a floor on the count, a run in which few scenes opened would pass having checked
    // almost nothing.
    ASSERT_GT(pictures.size(), 20u);  // the levels' pedals, drone pads, pause screens...
    const TermSource terms = TermSource::load(std::filesystem::path(LOAMVALE_SOURCE_DIR) / "data" /
                                              "localization" / "terms.json");
    for (const std::string& picture : pictures) {
        // Asked as a button without words. Only Caption and Missing go on to the term check; any
        // other look already gives the player something to see.
        if (UiRenderer::lookOf(picture, true, false) != UiRenderer::Look::Caption &&
            UiRenderer::lookOf(picture, true, false) != UiRenderer::Look::Missing)
            continue;
        const std::string_view term = ButtonCaptions::termFor(picture);
        if (term.empty()) {
            // Records the failure and moves on, so one run lists all the faulty pictures instead
            // of stopping at the first.
            ADD_FAILURE() << picture << " has neither an icon nor a term";
            continue;
        }
        for (const char* language : kLanguages) {
            const std::string* text = terms.find(term, language);
            EXPECT_TRUE(text && !text->empty())
                << picture << ": no " << language << " text for \"" << term << "\"";
        }
    }
}

// Every picture a scene names, on a button or not, shown now or waiting in a hidden panel, is
// drawn as something: a file, a pictogram, a coloured drawing, a kit surface, or a button's words.
// A name nothing knows would show a plain square.
TEST(ButtonFacesTest, EveryPictureOfEverySceneIsDrawnAsSomething) {
    test::TempDir dir;
    HostOptions o;
    o.dataDir = dir.path().string();
    GameHost host(o);
    // Holds whole messages, so several objects with the same name and picture in one scene give a
    // single failure.
    std::set<std::string> missing;
    std::size_t seen = 0;
    for (const std::string& scene : host.engine().sceneRegistry().names()) {
        if (!host.open(scene)) continue;
        for (int i = 0; i < 3; ++i) host.frame(1.0f / 30.0f);
        std::vector<Image*> images;
        host.engine().findObjectsOfType<Image>(images, true);
        for (const Image* image : images) {
            if (image->sprite.empty()) continue;
            ++seen;
            const GameObject& g = image->gameObject();
            // The same sprite can be drawn differently on a button or beside a Text, so both facts
            // come from the object itself rather than being assumed.
            const bool button = g.getComponent<Button>() != nullptr;
            const bool worded = g.getComponentInChildren<Text>(true) != nullptr;
            if (UiRenderer::lookOf(image->sprite, button, worded) == UiRenderer::Look::Missing)
                missing.insert(scene + ": " + g.name() + " names " + image->sprite);
        }
    }
    EXPECT_GT(seen, 0u);
    for (const std::string& m : missing) ADD_FAILURE() << m << ", which nothing draws";
}

// The same for a picture a screen swaps in later (a star row, a greyed badge, a chosen option).
TEST(ButtonFacesTest, PicturesSwappedInLaterAreDrawnAsSomething) {
    struct Case {
        const char* sprite;
        bool button;
        UiRenderer::Look look;
    };
    // The expected look is spelled out because a wrong kind would be a fault too, not just
    // Missing. The last row is the counter-example: it proves that lookOf does report an unknown
    // name, which the scene check above relies on.
    const Case cases[] = {
        {"ui/stars_0", false, UiRenderer::Look::Picture},
        {"ui/stars_3", false, UiRenderer::Look::Picture},
        {"ui/stars_5", false, UiRenderer::Look::Picture},
        {"menu/wheel_button_locked", true, UiRenderer::Look::Picture},
        {"menu/daily_icon_grey", false, UiRenderer::Look::Picture},
        {"ui/tilt_selected", true, UiRenderer::Look::Icon},
        {"ui/control_steer_on", true, UiRenderer::Look::Icon},
        {"ui/sound_off", true, UiRenderer::Look::Icon},
        {"daily/card_claimed", false, UiRenderer::Look::Surface},
        {"levels/row_7", true, UiRenderer::Look::Surface},
        {"ui/no_such_picture", false, UiRenderer::Look::Missing},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UiRenderer::lookOf(c.sprite, c.button, false), c.look) << c.sprite;
}

class ButtonFacesDrawTest : public test::ClientFixture {
protected:
    // A captionless button with `sprite` at a bottom-left position, reference pixels.
    static void face(Scene& s, GameObject& canvas, const std::string& sprite, Vec2 pos, Vec2 size) {
        // The sprite path doubles as the object's name. No Text is added, which leaves the
        // renderer to supply the caption or icon.
        GameObject& o = widget(s, canvas, sprite.c_str(), pos, size);
        o.addComponent<Image>().sprite = sprite;
        o.addComponent<Button>();
    }
};

TEST_F(ButtonFacesDrawTest, CaptionsFollowTheLanguageAndFallBackToThePictureName) {
    Localization& words = *host->platform().localization;
    words.setCurrentLanguage("English");
    show([](Scene& s) {
        camera(s);
        GameObject& c = canvas(s);
        face(s, c, "ui/ObjectiveClose", {100, 100}, {220, 80});
        face(s, c, "ui/PanelOfParkNo", {400, 100}, {220, 80});
        face(s, c, "ui/MysteryLever", {700, 100}, {220, 80});
        face(s, c, "ui/PauseButton", {1000, 100}, {90, 90});
    });
    const UiRenderer& ui = client->ui();
    struct Case {
        const char* language;
        const char* gotIt;
        const char* no;
    };
    // Arabic reaches the label shaped, in the presentation forms the font draws.
    const std::string arabicGotIt = [&] {
        // The language stays Arabic after this lambda returns, and the translation of "No" just
        // below depends on that.
        words.setCurrentLanguage("Arabic");
        return words.translate("Got it");
    }();
    const std::string arabicNo = words.translate("No");
    // The Arabic rows point into the two strings above, so those must outlive this array and stay
    // unmodified.
    const Case cases[] = {
        {"English", "Got it", "No"},
        {"French", "Compris", "Non"},
        {"Arabic", arabicGotIt.c_str(), arabicNo.c_str()},
        {"English", "Got it", "No"},  // and back
    };
    for (const Case& c : cases) {
        words.setCurrentLanguage(c.language);
        // The scene is not rebuilt between languages, so a new caption here shows that the
        // renderer follows the language on a plain redraw.
        draw();
        // Stops the test on a null caption, since the next line dereferences it.
        ASSERT_NE(ui.captionShown("ui/ObjectiveClose"), nullptr) << c.language;
        EXPECT_EQ(*ui.captionShown("ui/ObjectiveClose"), c.gotIt) << c.language;
        ASSERT_NE(ui.captionShown("ui/PanelOfParkNo"), nullptr) << c.language;
        EXPECT_EQ(*ui.captionShown("ui/PanelOfParkNo"), c.no) << c.language;
        ASSERT_NE(ui.captionShown("ui/MysteryLever"), nullptr) << c.language;
        // This name has no term, so the words come from the picture name in all the languages
        // tried: the folder is dropped and the capitals split it, "ui/MysteryLever" giving
        // "Mystery Lever".
        EXPECT_EQ(*ui.captionShown("ui/MysteryLever"), "Mystery Lever") << c.language;
        EXPECT_EQ(ui.captionShown("ui/PauseButton"), nullptr) << "an icon, not words";
    }
    // The literal holds the plain letters. If translate() returned them unchanged, the Arabic
    // comparisons above would still agree with each other, so shaping needs this check of its own.
    EXPECT_NE(arabicGotIt, "فهمت") << "shown unshaped";
}

// One button per pictogram in a grid: each draws dark ink on its light face, inside its own
// rectangle, and no two look alike.
TEST_F(ButtonFacesDrawTest, EveryIconDrawsItsOwnInkInsideItsButton) {
    const std::vector<std::string> sprites = {
        "ui/Accelerate",      "ui/Brake",          "ui/SteerLeft",
        "ui/SteerRight",      "ui/LeftButton",     "ui/RightButton",
        "ui/UpButton",        "ui/DownButton",     "ui/PauseButton",
        "ui/ResumeButton",    "ui/NextButton",     "ui/FailRestartButton",
        "ui/FailHomeButton",  "ui/button_close",   "ui/SettingsButton",
        "ui/CameraButton",    "ui/horn",           "ui/SprayStartButton",
        "ui/SprayStopButton", "ui/attach",         "ui/detach",
        "ui/CutButton",       "ui/drop",           "ui/sound_on",
        "ui/sound_off",       "ui/music_on",       "ui/music_off",
        "ui/VehicleControl",  "ui/MachineControl", "ui/DoubleCoinButton",
    };
    // Two sprites sharing an icon would make this set smaller than the list, and the pixel
    // comparison below could then never succeed.
    std::set<ButtonIcons::Icon> icons;
    for (const std::string& s : sprites) icons.insert(ButtonIcons::iconFor(s));
    ASSERT_EQ(icons.size(), sprites.size()) << "one sprite per icon, none without";
    ASSERT_EQ(icons.count(ButtonIcons::Icon::None), 0u);

    // Cells of 120 with faces of 96 leave a gap of 24 between neighbours, which the spill checks
    // sample. Sprite 23 falls in column 3, row 2, so its bottom-left corner is at (370, 250).
    constexpr int kCell = 120, kSide = 96, kColumns = 10;
    auto cellPos = [&](std::size_t i) {
        return Vec2{static_cast<float>(10 + kCell * static_cast<int>(i % kColumns)),
                    static_cast<float>(10 + kCell * static_cast<int>(i / kColumns))};
    };
    const auto px = show([&](Scene& s) {
        camera(s, Color::black());
        GameObject& c = canvas(s);
        for (std::size_t i = 0; i < sprites.size(); ++i)
            face(s, c, sprites[i], cellPos(i), {kSide, kSide});
    });
    // Dark but not pure black: the sum must pass 40, so the black background does not count as
    // ink.
    auto ink = [](int r, int g, int b) { return r < 90 && g < 90 && b < 90 && r + g + b > 40; };
    std::set<std::vector<bool>> looks;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const Vec2 p = cellPos(i);
        // Positions count up from the bottom while pixel rows count down from the top, so the
        // button's upper edge, p.y + kSide, is flipped to give the smaller row y0.
        const int x0 = static_cast<int>(p.x), y0 = flip(static_cast<int>(p.y) + kSide);
        const int x1 = x0 + kSide, y1 = y0 + kSide;
        // The share of inked pixels must lie between 4% and 60%, which rules out both an empty
        // face and one painted over.
        const double share = px.share(x0, y0, x1, y1, ink);
        EXPECT_GT(share, 0.04) << sprites[i] << " draws too little";
        EXPECT_LT(share, 0.6) << sprites[i] << " floods its face";
        // Around the button (the gap to the next cell) stays background.
        EXPECT_EQ(px.count(x1 + 2, y0, x1 + 10, y1, ink), 0) << sprites[i] << " spills out";
        EXPECT_EQ(px.count(x0, y0 - 10, x1, y0 - 2, ink), 0) << sprites[i] << " spills out";
        // Samples one pixel in four each way, 24 by 24 = 576 flags per button. Coordinates are
        // relative to the button's own corner, so masks from different cells can be compared.
        std::vector<bool> mask;
        for (int y = y0; y < y1; y += 4)
            for (int x = x0; x < x1; x += 4) {
                const std::uint8_t* c = px.at(x, y);
                mask.push_back(ink(c[0], c[1], c[2]));
            }
        // insert() reports false when an equal mask is already there. Only an exact match of all
        // the samples fails, so icons differing in a single sample still count as distinct.
        EXPECT_TRUE(looks.insert(mask).second) << sprites[i] << " looks like another icon";
    }
}

}  // namespace
}  // namespace lv
