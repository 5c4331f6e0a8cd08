#pragma once

#include <string>

#include "ads/AdsFixture.h"
#include "content/SceneCatalog.h"
#include "content/catalog/Catalogs.h"
#include "engine/core/Engine.h"
#include "platform/dailyrewards/DailyRewardsTimer.h"
#include "platform/dailyrewards/ManualWallClock.h"
#include "platform/share/RecordingShareService.h"
#include "platform/store/ProgressStore.h"
#include "platform/vehicle/VehicleService.h"

namespace lv::test {

// The menus' platform: the ads, analytics and push of the ads fixture, plus the daily-rewards
// timer on a clock the test moves, and a recording share service. Built before the engine and
// outliving it, as the host does.
struct MenuServices : AdsServices {
    ManualWallClock clock;
    DailyRewardsTimer timer{
        clock, DailyRewardsTimer::loadRewards(std::filesystem::path(LOAMVALE_SOURCE_DIR) /
                                              "data/menus/daily_rewards.json")};
    RecordingShareService share{journal};

    MenuServices() {
        platform.dailyRewards = &timer;
        platform.share = &share;
    }
};

// An engine with the real menu scenes. `open` opens one as the driver does (the kept ad manager
// first, then one frame so every component has started), `step` runs frames as the host does.
struct MenuFixture : HostFrameFixture<MenuServices> {
    VehicleService vehicles{engine};

    MenuFixture() {
        platform.vehicles = &vehicles;
        registerMenuScenes(engine);
    }

    void open(const std::string& scene) {
        ensureKeptObjects(engine);
        ASSERT_TRUE(engine.openScene(scene)) << scene;
        step();
    }
    // A scene that only marks where a load went.
    void stub(const std::string& scene) {
        engine.sceneRegistry().add(scene, [](Scene&) {});
    }
    GameObject& object(const std::string& name) {
        GameObject* o = engine.find(name, true);
        if (!o) throw std::runtime_error("no object " + name);
        return *o;
    }
    template <class T>
    T& only() {
        T* t = engine.findObjectOfType<T>(true);
        if (!t) throw std::runtime_error("no component of the asked type");
        return *t;
    }
    std::vector<std::string> shownNotices() const { return journal.all("notices"); }
};

}  // namespace lv::test
