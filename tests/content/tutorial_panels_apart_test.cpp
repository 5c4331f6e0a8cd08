#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "content/ContentFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "platform/store/ProgressKeys.h"
#include "platform/store/ProgressStore.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialFocus.h"

namespace lv {
namespace {

using test::ContentHost;

constexpr Vec2 kWindows[] = {{1280, 720}, {1024, 768}};

// A panel as the player sees one: a face of some size on a shown canvas, not a cover over the
// whole window, not a part of a bigger panel.
bool isPanel(const GameObject& o, Vec2 screen, Rect& rect) {
    const Image* image = o.getComponent<Image>();
    const RectLayout* layout = o.getComponent<RectLayout>();
    const Canvas* canvas = Canvas::rootCanvas(o);
    if (!image || !image->enabled() || !layout || !canvas || !canvas->enabled() ||
        !o.activeInHierarchy() || image->color.a < 0.3f || o.getComponent<Button>())
        return false;
    rect = layout->worldRect(screen);
    const bool cover = rect.width >= screen.x * 0.95f && rect.height >= screen.y * 0.95f;
    if (cover || rect.width * rect.height < screen.x * screen.y * 0.05f) return false;
    for (const GameObject* p = o.parent(); p; p = p->parent()) {
        Rect outer;
        if (isPanel(*p, screen, outer)) return false;
    }
    return true;
}

bool overlap(const Rect& a, const Rect& b) {
    constexpr float slack = 1.0f;
    return a.x + slack < b.x + b.width && b.x + slack < a.x + a.width &&
           a.y + slack < b.y + b.height && b.y + slack < a.y + a.height;
}

// The level's readouts along the top that the tutorial's hint line must leave readable.
bool isTopReadout(const GameObject& o) {
    static const std::vector<std::string> names = {
        "TimeText",  "ProgressBar",    "ProgressBarTrack", "DamageBar",      "DamageBarTrack",
        "FuelGauge", "FuelGaugeTrack", "PauseButton",      "SettingsButton", "CameraButton"};
    return std::find(names.begin(), names.end(), o.name()) != names.end();
}

bool shownOnScreen(const GameObject& o) {
    const Canvas* canvas = Canvas::rootCanvas(o);
    return o.activeInHierarchy() && canvas && canvas->enabled() && o.getComponent<RectLayout>();
}

std::vector<std::string> overlapping(ContentHost& game, const std::string& step) {
    std::vector<std::string> found;
    for (const Vec2 screen : kWindows) {
        std::vector<std::pair<GameObject*, Rect>> panels;
        std::vector<std::pair<GameObject*, Rect>> readouts;
        test::forEachObject(game.engine(), [&](GameObject& o) {
            Rect r;
            if (isPanel(o, screen, r)) panels.emplace_back(&o, r);
            if (isTopReadout(o) && shownOnScreen(o))
                readouts.emplace_back(&o, o.getComponent<RectLayout>()->worldRect(screen));
        });
        // The hint line, while it says something, reads clear of the bars and of the objective
        // and tutorial panels that come up with it.
        GameObject* hint = game.engine().find("TutorialHint");
        const Text* words = hint ? hint->getComponent<Text>() : nullptr;
        if (words && !words->text.empty() && shownOnScreen(*hint)) {
            const Rect h = hint->getComponent<RectLayout>()->worldRect(screen);
            for (const auto& panel : panels) {
                const std::string& n = panel.first->name();
                if (n == "ObjectivePanel" || n == "TutorialPanel" || n == "GotItThirdPErsonDialog")
                    readouts.push_back(panel);
            }
            for (const auto& [o, r] : readouts)
                if (overlap(h, r))
                    found.push_back(step + " at " + std::to_string(static_cast<int>(screen.x)) +
                                    ": the hint line over " + test::pathOf(*o));
        }
        // The panel's own words stay above its button: a third line must not run under it.
        GameObject* panelWords = game.engine().find("TutorialPanelText");
        GameObject* gotIt = game.engine().find("TutorialGotIt");
        if (panelWords && gotIt && shownOnScreen(*panelWords) && shownOnScreen(*gotIt) &&
            overlap(panelWords->getComponent<RectLayout>()->worldRect(screen),
                    gotIt->getComponent<RectLayout>()->worldRect(screen)))
            found.push_back(step + " at " + std::to_string(static_cast<int>(screen.x)) +
                            ": the panel's words run under its Got it button");
        for (std::size_t i = 0; i < panels.size(); ++i)
            for (std::size_t j = i + 1; j < panels.size(); ++j)
                if (overlap(panels[i].second, panels[j].second))
                    found.push_back(step + " at " + std::to_string(static_cast<int>(screen.x)) +
                                    ": " + test::pathOf(*panels[i].first) + " and " +
                                    test::pathOf(*panels[j].first));
    }
    return found;
}

struct TutorialLevel {
    const char* scene;
    int levelReal;
    int clear;
    std::vector<std::string> explained;  // controls its first panels explain
};

// Through each tutorial as a new player answers it (every "got it", the walk dialog, the
// objective), the panels up at any moment lie side by side, never over one another, in a wide
// and a squarer window; the hint line reads clear of the level's bars and buttons along the top;
// and the control a panel explains is ringed while it is up.
TEST(TutorialPanels, NoTwoPanelsOfATutorialStepOverlap) {
    const TutorialLevel levels[] = {
        {"1", 2, 2, {"SteerLeft", "SteerRight", "Brake", "CameraButton"}},
        {"4", 1, 1, {"LeftButton", "RightButton", "DownButton", "ForwardButton", "BackButton"}}};
    for (const TutorialLevel& level : levels) {
        SCOPED_TRACE(std::string("scene ") + level.scene);
        ContentHost game("English");
        game.store().setInt(ProgressKeys::LevelReal, level.levelReal);
        game.store().setInt(ProgressKeys::OtherThanAttach, level.levelReal);
        game.store().setInt(ProgressKeys::clear, level.clear);
        game.store().setInt(ProgressKeys::droneindex, 1);
        game.store().setInt(ProgressKeys::car, 0);
        ASSERT_TRUE(game.host->open(level.scene));
        std::vector<std::string> faults;
        std::set<std::string> ringed;
        int answered = 0;
        bool seated = false;
        for (int step = 0; step < 24; ++step) {
            // the moments of a step: as it opens and once its timed panel is up
            for (int wait : {10, 120, 300}) {
                game.frames(wait);
                const auto f = overlapping(game, "step " + std::to_string(step));
                faults.insert(faults.end(), f.begin(), f.end());
                const auto* focus = game.engine().findObjectOfType<TutorialFocus>();
                if (focus && focus->focus) ringed.insert(focus->focus->name());
            }
            bool pressed = false;
            for (const char* name : {"WalkDialogGotIt", "ObjectiveClose", "TutorialGotIt"}) {
                GameObject* o = game.engine().find(name);
                Button* b = o ? o->getComponent<Button>() : nullptr;
                if (b && o->activeInHierarchy() && b->canInteract()) {
                    b->click();
                    pressed = pressed || true;
                    ++answered;
                    break;
                }
            }
            // Nothing left to answer on foot: the player walks into the driver's seat.
            Tutorial* tutorial = game.engine().findObjectOfType<Tutorial>();
            if (!pressed && !seated && tutorial && tutorial->firstLEvel) {
                tutorial->TurningOnVehicleandTurnOffThirdPErson();
                seated = pressed = true;
            }
            if (!pressed) break;
        }
        EXPECT_GT(answered, 1) << "the tutorial asked nothing";
        EXPECT_TRUE(faults.empty()) << test::joinLines(faults);
        // The panels that explain a control ring it while they are up.
        for (const std::string& control : level.explained)
            EXPECT_TRUE(ringed.count(control))
                << control
                << " was never ringed; ringed: " << test::joinLines({ringed.begin(), ringed.end()});
    }
}

// The strip that says to walk to the tractor is gone once the player is in the seat, answered
// or not: it never tells a driver to walk.
TEST(TutorialPanels, TheWalkStripGoesOnceThePlayerIsInTheSeat) {
    ContentHost game("English");
    game.store().setInt(ProgressKeys::LevelReal, 2);
    game.store().setInt(ProgressKeys::OtherThanAttach, 2);
    game.store().setInt(ProgressKeys::clear, 2);
    game.store().setInt(ProgressKeys::car, 0);
    ASSERT_TRUE(game.host->open("1"));
    game.frames(30);
    Tutorial* tutorial = game.engine().findObjectOfType<Tutorial>();
    ASSERT_TRUE(tutorial && tutorial->GotItThirdPErsonDialog);
    EXPECT_TRUE(tutorial->GotItThirdPErsonDialog->activeSelf()) << "up while on foot";
    game.frames(60);
    EXPECT_TRUE(tutorial->GotItThirdPErsonDialog->activeSelf()) << "it waits for the walk";
    tutorial->TurningOnVehicleandTurnOffThirdPErson();
    game.frames(2);
    EXPECT_FALSE(tutorial->GotItThirdPErsonDialog->activeSelf());
}

}  // namespace
}  // namespace lv
