#pragma once

#include <string>

#include "content/catalog/Catalogs.h"
#include "content/level/LevelSceneSetup.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "level/GameLogic.h"
#include "platform/analytics/Analytics.h"
#include "platform/store/ProgressKeys.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleService.h"
#include "support/GameFixture.h"

namespace lv::test {

// The game's own level scenes, registered as the catalog registers them, with the vehicle service
// and analytics in place (ads stay out: every ad step is skipped and logged).
struct LevelSceneFixture : GameFixture {
    VehicleService vehicleService{engine};
    Analytics analytics{journal, settings};
    GameLogic* logic = nullptr;

    LevelSceneFixture() {
        platform.vehicles = &vehicleService;
        platform.analytics = &analytics;
        engine.services().provide(&vehicleService);
        registerLevelScenes(engine);
    }

    // Opens level scene `name` at level `level` and runs one frame, as the driver's `open` does.
    GameLogic& openLevel(const std::string& name, int level) {
        store.setInt(ProgressKeys::LevelReal, level);
        store.setInt(ProgressKeys::Level, level);
        EXPECT_TRUE(engine.openScene(name)) << name;
        frames(1);
        logic = engine.findObjectOfType<GameLogic>();
        EXPECT_NE(logic, nullptr);
        return *logic;
    }

    // Scene "1" opens with the walk to the tractor on every visit: the player reaches the cab.
    void walkToTractor() {
        GameObject* walker = engine.find("ThirdPErsonController");
        GameObject* cab = engine.find("InVehicle", true);
        ASSERT_NE(walker, nullptr);
        ASSERT_NE(cab, nullptr);
        engine.sendTriggerEnter(*walker, *cab);
        engine.sendTriggerEnter(*cab, *walker);
        seconds(3.2f);
    }

    std::size_t eventCount(const std::string& name) const { return journal.count("events", name); }
};

}  // namespace lv::test
