// A banner stands in a strip of its own: wherever a screen shows one, no control the player can
// reach lies under it. Checked over every scene and the panels that show banners (the menu's
// panels, a level's pause, settings, clear and fail screens), in a wide and a squarer window.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "client/AdsView.h"
#include "client/TapTargets.h"
#include "content/ContentFixture.h"
#include "engine/core/GameObject.h"
#include "level/GameLogic.h"
#include "menus/MainMenuController.h"
#include "platform/Platform.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/SimulatedAdsPlatform.h"

namespace lv {
namespace {

using test::ContentHost;
using test::StoreProfile;

constexpr Vec2 kWindows[] = {{1280, 720}, {1024, 768}};

bool overlap(const Rect& a, const Rect& b) {
    constexpr float slack = 1.0f;
    return a.x + slack < b.x + b.width && b.x + slack < a.x + a.width &&
           a.y + slack < b.y + b.height && b.y + slack < a.y + a.height;
}

std::string describe(const Rect& r) {
    return "(" + std::to_string(static_cast<int>(r.x)) + ", " +
           std::to_string(static_cast<int>(r.y)) + ") " +
           std::to_string(static_cast<int>(r.width)) + " x " +
           std::to_string(static_cast<int>(r.height));
}

bool within(const GameObject* o, const GameObject& control) {
    for (; o; o = o->parent())
        if (o == &control) return true;
    return false;
}

// The controls a tap reaches now (not hidden under a panel drawn over them) that lie under a
// banner on screen, one line each.
std::vector<std::string> controlsUnderBanners(ContentHost& game, const std::string& moment,
                                              int& bannersSeen) {
    std::vector<std::string> found;
    const auto* ads = dynamic_cast<const SimulatedAdsPlatform*>(game.host->platform().ads);
    if (!ads) return {"no simulated ads"};
    std::vector<const BannerView*> banners;
    ads->displayedBanners(banners);
    bannersSeen += static_cast<int>(banners.size());
    for (const Vec2 screen : kWindows) {
        TapTargets taps;
        taps.collect(game.engine(), screen);
        const ObjectHandle first = taps.nextControl({}, 1);
        ObjectHandle at = first;
        while (at.valid()) {
            GameObject* control = game.engine().resolve(at);
            Rect r;
            if (control && taps.rectOf(*control, r)) {
                const Vec2 centre = r.center();
                GameObject* top = taps.hit(game.engine(), {centre.x, screen.y - centre.y});
                for (const BannerView* b : banners) {
                    const Rect br = AdsView::bannerRect(b->size(), b->position(), screen);
                    if (within(top, *control) && overlap(r, br))
                        found.push_back(moment + " at " + std::to_string(int(screen.x)) + ": " +
                                        b->label() + " " + describe(br) + " over " +
                                        test::pathOf(*control) + " " + describe(r));
                }
            }
            at = taps.nextControl(at, 1);
            if (at == first) break;
        }
    }
    return found;
}

struct Moment {
    const char* name;
    std::function<void(ContentHost&)> enter;
};

// The game as a player leaves it for each panel: the panel opened, then time for its banners to
// come up.
void through(ContentHost& game, const std::vector<Moment>& moments, const std::string& scene,
             std::vector<std::string>& faults, int& bannersSeen) {
    for (const Moment& m : moments) {
        m.enter(game);
        game.frames(45);
        const auto f = controlsUnderBanners(game, scene + " " + m.name, bannersSeen);
        faults.insert(faults.end(), f.begin(), f.end());
    }
}

TEST(Banners, NeverLieOverAControlOnAnyScreen) {
    std::vector<std::string> faults;
    int bannersSeen = 0;
    for (const std::string& scene : test::registeredScenes()) {
        if (scene == "Start" || scene == "Splash") continue;
        SCOPED_TRACE(scene);
        ContentHost game("English");
        game.arriveAt(scene, StoreProfile::Seasoned);
        ASSERT_TRUE(game.host->open(scene));
        // the banners load half a second after the ad manager starts
        game.frames(90);
        auto f = controlsUnderBanners(game, scene, bannersSeen);
        faults.insert(faults.end(), f.begin(), f.end());
        // Each step finds the screen's controller afresh: a step may open another scene.
        auto level = [](void (GameLogic::*step)()) {
            return [step](ContentHost& g) {
                if (auto* logic = g.engine().findObjectOfType<GameLogic>()) (logic->*step)();
            };
        };
        if (game.engine().findObjectOfType<GameLogic>()) {
            through(game,
                    {{"pause", level(&GameLogic::pause)},
                     {"resumed",
                      [](ContentHost& g) {
                          if (auto* logic = g.engine().findObjectOfType<GameLogic>())
                              logic->Resume(0);
                      }},
                     {"settings", level(&GameLogic::SettingOpen)},
                     {"settings closed", level(&GameLogic::SettingClose)},
                     {"clear screen", level(&GameLogic::ClearCanvasShow)}},
                    scene, faults, bannersSeen);
            game.host->open(scene);
            game.frames(90);
            through(game, {{"fail screen", level(&GameLogic::FailedCanvasShow)}}, scene, faults,
                    bannersSeen);
        }
        if (auto* menu = game.engine().findObjectOfType<MainMenuController>()) {
            through(
                game,
                {{"settings", [menu](ContentHost&) { menu->SettingPanel(); }},
                 {"settings closed", [menu](ContentHost&) { menu->QuitNo(); }},
                 {"quit", [menu](ContentHost&) { menu->Quit(); }},
                 {"quit declined", [menu](ContentHost&) { menu->QuitNo(); }},
                 {"privacy", [menu](ContentHost&) { menu->PrivacyOpen(); }},
                 {"privacy closed", [menu](ContentHost&) { menu->PrivacyOpenClose(); }},
                 {"more games", [menu](ContentHost&) { menu->OPenPanel("more"); }},
                 {"more games closed", [menu](ContentHost&) { menu->ClosePanel("more"); }},
                 {"rate", [menu](ContentHost&) { menu->OPenPanel("rate"); }},
                 {"rate closed", [menu](ContentHost&) { menu->ClosePanel("rate"); }},
                 {"language", [menu](ContentHost&) { menu->LanguagePanelOpen(); }},
                 {"language closed", [menu](ContentHost&) { menu->LanguagePanelClose(); }},
                 {"shop", [menu](ContentHost&) { menu->ShopOpen(); }},
                 {"shop closed", [menu](ContentHost&) { menu->ShopOpenClose(); }},
                 {"daily rewards", [menu](ContentHost&) { menu->DailyRewardCanvasOpen(); }},
                 {"daily rewards closed", [menu](ContentHost&) { menu->DailyRewardCanvasClose(); }},
                 {"wheel", [menu](ContentHost&) { menu->SpinWheelOpen(); }},
                 {"wheel closed", [menu](ContentHost&) { menu->SpinWheelClose(); }}},
                scene, faults, bannersSeen);
        }
    }
    // A run in which no banner ever came up would pass without checking anything.
    EXPECT_GT(bannersSeen, 20);
    EXPECT_TRUE(faults.empty()) << faults.size()
                                << " controls under a banner:" << test::joinLines(faults);
}

}  // namespace
}  // namespace lv
