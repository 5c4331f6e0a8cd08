#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ContentFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "fieldwork/TreeCode.h"
#include "garage/MapScroll.h"
#include "platform/Platform.h"
#include "platform/vehicle/VehicleService.h"

namespace lv {
namespace {

using test::ContentHost;
using test::StoreProfile;

struct Window {
    const char* name;
    Vec2 size;
};

// A wide and a squarer window, and a large wide one.
constexpr Window kWindows[] = {
    {"16:9", {1280, 720}}, {"4:3", {1024, 768}}, {"16:9 large", {1920, 1080}}};

bool inside(const Rect& r, Vec2 screen) {
    constexpr float slack = 1.0f;  // rounding of the scale
    return r.x >= -slack && r.y >= -slack && r.x + r.width <= screen.x + slack &&
           r.y + r.height <= screen.y + slack;
}

std::string describe(const Rect& r) {
    return "(" + std::to_string(static_cast<int>(r.x)) + ", " +
           std::to_string(static_cast<int>(r.y)) + ") " +
           std::to_string(static_cast<int>(r.width)) + " x " +
           std::to_string(static_cast<int>(r.height));
}

// A widget on a strip wider than the screen (the level map) is on screen once the strip has
// slid to it, as far as its ends allow: the strip is slid so, for a window of `screen` pixels.
// False for a widget on no such strip.
bool slideToShow(GameObject& o, Vec2 screen) {
    for (GameObject* p = &o; p && p->parent(); p = p->parent()) {
        GameObject* strip = p->parent();
        const MapScroll* owner = nullptr;
        for (GameObject* v = strip->parent(); v && !owner; v = v->parent())
            owner = v->getComponent<MapScroll>();
        MapScroll* scroll = const_cast<MapScroll*>(owner);
        if (!scroll || !scroll->content || &scroll->content->gameObject() != strip) continue;
        const RectLayout* at = p->getComponent<RectLayout>();
        if (!at) return false;
        const Canvas* canvas = Canvas::rootCanvas(*strip);
        scroll->viewWidth = screen.x / (canvas ? canvas->scaleFactor(screen) : 1.0f);
        scroll->centreOn(at->anchoredPosition.x);
        return true;
    }
    return false;
}

// Everything a player reads or presses stays on screen in either shape of window, panels that
// wait hidden included: a button half off the edge cannot be pressed, and a control with no
// place at all is not drawn in the window.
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
                const bool control = o.getComponent<Button>() || o.getComponent<Toggle>() ||
                                     o.getComponent<Slider>();
                const bool widget =
                    control || (o.getComponent<Text>() && !o.getComponent<Text>()->text.empty());
                if (!widget || !Canvas::rootCanvas(o)) return;
                if (!layout) {
                    if (control) off.push_back("no place: " + test::pathOf(o));
                    return;
                }
                ++checked;
                for (const Window& w : kWindows) {
                    slideToShow(o, w.size);
                    const Rect r = layout->worldRect(w.size);
                    if (!inside(r, w.size))
                        off.push_back(std::string(w.name) + ": " + test::pathOf(o) + " at " +
                                      describe(r));
                }
            });
            EXPECT_TRUE(off.empty()) << off.size() << " off screen:" << test::joinLines(off);
        }
    }
    // A walk that found no laid-out widget would pass without looking at any.
    EXPECT_GT(checked, 500);
}

// Whether `o` stands on the open play screen rather than on a panel's backdrop (a panel may
// cover the play screen while it is up).
bool onPlayScreen(const GameObject& o) {
    for (const GameObject* p = o.parent(); p && !p->getComponent<Canvas>(); p = p->parent()) {
        if (p->getComponent<Image>()) return false;
    }
    return true;
}

bool overlap(const Rect& a, const Rect& b) {
    constexpr float slack = 1.0f;
    return a.x + slack < b.x + b.width && b.x + slack < a.x + a.width &&
           a.y + slack < b.y + b.height && b.y + slack < a.y + a.height;
}

// The controls a level shows together never lie on one another, in every control mode and, in
// the forestry level, with the arm's controls up: a press must land on the control the player
// sees. Panels that cover the play screen for a while are left out.
TEST(Layouts, ALevelsControlsShownTogetherDoNotOverlap) {
    int checked = 0;
    for (const std::string& scene : test::registeredScenes()) {
        if (scene.empty() || scene.find_first_not_of("0123456789") != std::string::npos) continue;
        SCOPED_TRACE("scene " + scene);
        ContentHost game("English");
        game.arriveAt(scene, StoreProfile::Seasoned);
        ASSERT_TRUE(game.host->open(scene));
        game.frames(2);
        auto check = [&](const std::string& what) {
            std::vector<GameObject*> shown;
            test::forEachObject(game.engine(), [&](GameObject& o) {
                const bool control = o.getComponent<Button>() || o.getComponent<Slider>();
                const Canvas* canvas = Canvas::rootCanvas(o);
                if (control && o.activeInHierarchy() && canvas && canvas->enabled() &&
                    onPlayScreen(o) && o.getComponent<RectLayout>()) {
                    shown.push_back(&o);
                }
            });
            for (const Window& w : kWindows) {
                for (std::size_t i = 0; i < shown.size(); ++i) {
                    for (std::size_t j = i + 1; j < shown.size(); ++j) {
                        ++checked;
                        const Rect a = shown[i]->getComponent<RectLayout>()->worldRect(w.size);
                        const Rect b = shown[j]->getComponent<RectLayout>()->worldRect(w.size);
                        EXPECT_FALSE(overlap(a, b))
                            << what << ", " << w.name << ": " << test::pathOf(*shown[i]) << " at "
                            << describe(a) << " on " << test::pathOf(*shown[j]) << " at "
                            << describe(b);
                    }
                }
            }
        };
        VehicleService& vehicles = *game.host->platform().vehicles;
        for (ControlMode mode :
             {ControlMode::Buttons, ControlMode::SteeringWheel, ControlMode::Tilt}) {
            vehicles.setControlMode(mode);
            game.frames(1);
            check(controlModeName(mode));
        }
        if (TreeCode* arm = game.engine().findObjectOfType<TreeCode>()) {
            // At the tree: both switches and the cut button up, then the arm's controls.
            for (GameObject* o : {arm->VehicleControl, arm->MachineControl, arm->AnimationButton}) {
                if (o) o->setActive(true);
            }
            game.frames(1);
            check("at the tree");
            arm->MAchineControllerREct();
            game.frames(1);
            check("arm controls");
        }
    }
    EXPECT_GT(checked, 1000);
}

// The loading screens' words, bar, count and pictures each keep a place of their own: a count
// laid over the word "Loading" (or over the level's number) is unreadable in every language.
TEST(Layouts, LoadingScreensKeepTheirWordsApartFromTheirCounts) {
    struct Case {
        const char* scene;
        std::vector<std::string> parts;
    };
    const Case cases[] = {
        {"Splash", {"LoadingCaption", "LoadingBar", "LoadingCount", "LoadingPercent"}},
        {"LevelSelect",
         {"LoadingKind", "LoadingLevelWord", "LoadingLevelNumber", "LoadingCaption", "LoadingCount",
          "LoadingTip"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        ContentHost game("English");
        game.arriveAt(c.scene, StoreProfile::Fresh);
        ASSERT_TRUE(game.host->open(c.scene));
        game.frames(1);
        std::vector<GameObject*> found;
        for (const std::string& part : c.parts) {
            GameObject* hit = nullptr;
            test::forEachObject(game.engine(), [&](GameObject& o) {
                if (o.name() == part && o.getComponent<RectLayout>()) hit = &o;
            });
            ASSERT_NE(hit, nullptr) << part;
            found.push_back(hit);
        }
        for (const Window& w : {kWindows[0], kWindows[1]}) {
            for (std::size_t i = 0; i < found.size(); ++i) {
                for (std::size_t j = i + 1; j < found.size(); ++j) {
                    const Rect a = found[i]->getComponent<RectLayout>()->worldRect(w.size);
                    const Rect b = found[j]->getComponent<RectLayout>()->worldRect(w.size);
                    EXPECT_FALSE(overlap(a, b))
                        << w.name << ": " << c.parts[i] << " at " << describe(a) << " on "
                        << c.parts[j] << " at " << describe(b);
                }
            }
        }
    }
}

}  // namespace
}  // namespace lv
