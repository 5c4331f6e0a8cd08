#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ContentFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace lv {
namespace {

using test::ContentHost;
using test::StoreProfile;

struct Window {
    const char* name;
    Vec2 size;
};

// A wide and a squarer window, and a large wide one.
constexpr Window kWindows[] = {{"16:9", {1280, 720}}, {"4:3", {1024, 768}}, {"16:9 large", {1920, 1080}}};


bool inside(const Rect& r, Vec2 screen) {
    constexpr float slack = 1.0f;  // rounding of the scale
    return r.x >= -slack && r.y >= -slack && r.x + r.width <= screen.x + slack && r.y + r.height <= screen.y + slack;
}

std::string describe(const Rect& r) {
    return "(" + std::to_string(static_cast<int>(r.x)) + ", " + std::to_string(static_cast<int>(r.y)) + ") " +
           std::to_string(static_cast<int>(r.width)) + " x " + std::to_string(static_cast<int>(r.height));
}

// Everything a player reads or presses stays on screen in either shape of window, panels that
// wait hidden included: a button half off the edge cannot be pressed.
TEST(Layouts, ButtonsAndWordsStayOnScreenInWideAndSquareWindows) {
    int checked = 0;
    for (const std::string& screenName : test::registeredScenes()) {
        for (StoreProfile profile : {StoreProfile::Fresh, StoreProfile::Seasoned}) {
            SCOPED_TRACE("scene " + screenName);
            ContentHost game("English");
            game.arriveAt(screenName, profile);
            ASSERT_TRUE(game.host->open(screenName));
            game.frames(2);
            std::vector<std::string> off;
            test::forEachObject(game.engine(), [&](GameObject& o) {
                const RectLayout* layout = o.getComponent<RectLayout>();
                const bool widget = o.getComponent<Button>() || o.getComponent<Toggle>() ||
                                    (o.getComponent<Text>() && !o.getComponent<Text>()->text.empty());
                if (!layout || !widget || !Canvas::rootCanvas(o)) return;
                ++checked;
                for (const Window& w : kWindows) {
                    const Rect r = layout->worldRect(w.size);
                    if (!inside(r, w.size)) off.push_back(std::string(w.name) + ": " + test::pathOf(o) + " at " + describe(r));
                }
            });
            EXPECT_TRUE(off.empty()) << off.size() << " off screen:" << test::joinLines(off);
        }
    }
    // A walk that found no laid-out widget would pass without looking at any.
    EXPECT_GT(checked, 500);
}

}  // namespace
}  // namespace lv
