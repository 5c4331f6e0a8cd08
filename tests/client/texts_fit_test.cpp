/*
 * Opens the game's scenes without a window, once per language, and measures their texts with the
 * client's own shaper and fitting code. Each text is laid out against its box at two window sizes.
 * Those that still spill at the size the fitting settles on are gathered with their place and
 * measurements, and reported together at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "client/FontSet.h"
#include "client/TextFit.h"
#include "client/TextShaper.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "platform/Platform.h"
#include "platform/localization/Localization.h"
#include "support/TempDir.h"

namespace lv {
namespace {

constexpr const char* kLanguages[] = {"English", "French",  "Chinese", "Portuguese", "Russian",
                                      "Hindi",   "Spanish", "Arabic",  "japanese"};
constexpr Vec2 kWindows[] = {{1280, 720}, {1024, 768}};

// Walks up the parents and puts each name in front, so the root comes first, as in
// Canvas/Panel/Label.
std::string pathOf(const GameObject& o) {
    std::string path = o.name();
    for (const GameObject* p = o.parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

// Parent before children, with no check for whether an object is active; that is how panels still
// waiting to be shown get measured.
void eachObject(GameObject& o, std::vector<GameObject*>& out) {
    out.push_back(&o);
    for (GameObject* c : o.children()) eachObject(*c, out);
}

// Every word a screen shows, waiting panels included, fits its box in each of the nine
// languages in a wide and a squarer window: wrapped at the box's width, shrunk as the window
// shrinks words that would spill, never past the smallest size it allows.
TEST(TextsFit, EveryTextFitsItsBoxInEveryLanguageAndWindow) {
    FontSet fonts(FontSet::defaultFiles());
    if (fonts.count() == 0) GTEST_SKIP() << "no fonts installed";
    TextShaper shaper(fonts);
    TextBlock block;
    std::vector<std::string> spills;
    int checked = 0;
    for (const char* language : kLanguages) {
        // Declared before the host, so the folder outlives it. A new pair per language keeps saved
        // data from carrying over.
        test::TempDir dir;
        HostOptions o;
        o.dataDir = dir.path().string();
        GameHost host(o);
        // Set before the first scene opens, so the scenes are built and run in this language.
        host.platform().localization->setCurrentLanguage(language);
        for (const std::string& scene : host.engine().sceneRegistry().names()) {
            if (!host.open(scene)) continue;
            for (int i = 0; i < 3; ++i) host.frame(1.0f / 30.0f);
            // These pointers belong to the open scene; no frame runs and no other scene opens
            // while they are in use.
            std::vector<GameObject*> objects;
            if (Scene* s = host.engine().activeScene())
                for (GameObject* root : s->roots()) eachObject(*root, objects);
            for (GameObject* g : objects) {
                const Text* text = g->getComponent<Text>();
                const RectLayout* layout = g->getComponent<RectLayout>();
                const Canvas* canvas = Canvas::rootCanvas(*g);
                if (!text || text->text.empty() || !layout || !canvas) continue;
                for (const Vec2 screen : kWindows) {
                    const Rect r = layout->worldRect(screen);
                    if (r.width <= 0.0f || r.height <= 0.0f) continue;
                    TextStyle style;
                    // The font size follows the canvas scale for this window: 24 at a scale of 0.8
                    // is 19.2, rounded to 19.
                    style.pixelSize =
                        std::clamp(static_cast<int>(std::lround(static_cast<float>(text->fontSize) *
                                                                canvas->scaleFactor(screen))),
                                   4, 256);
                    // Rounded down here while the measured size is rounded up, so fractions count
                    // against the text: a box 150.7 wide wraps at 150.
                    style.wrapWidth = std::floor(r.width);
                    // Changes only the pixel size; the wrap width stays the box's, so a smaller
                    // size may also need fewer lines. Each call lays out into the shared block
                    // again.
                    auto measure = [&](int px) {
                        TextStyle s = style;
                        s.pixelSize = px;
                        shaper.layout(text->text, s, block);
                        return Vec2{std::ceil(block.width), std::ceil(block.height)};
                    };
                    const int px =
                        TextFit::pixelSize(style.pixelSize, {r.width, r.height}, measure);
                    const Vec2 size = measure(px);
                    ++checked;
                    // The fitting stops at its smallest size even if the words still spill, so its
                    // answer has to be checked.
                    if (!TextFit::fits(size, {r.width, r.height}))
                        spills.push_back(std::string(language) + " " +
                                         std::to_string(static_cast<int>(screen.x)) + " " + scene +
                                         ": " + pathOf(*g) + " \"" + text->text + "\" needs " +
                                         std::to_string(static_cast<int>(size.x)) + " x " +
                                         std::to_string(static_cast<int>(size.y)) + " in " +
                                         std::to_string(static_cast<int>(r.width)) + " x " +
                                         std::to_string(static_cast<int>(r.height)));
                }
            }
        }
    }
    // Scenes that fail to open are skipped above, so without this floor a run that measured
    // nothing would pass. One text counts up to 18 times, nine languages by two windows.
    EXPECT_GT(checked, 1000);
    for (const std::string& s : spills) ADD_FAILURE() << s;
}

}  // namespace
}  // namespace lv
