#pragma once

#include <functional>
#include <string>

#include "content/level/LevelScene.h"
#include "content/level/LevelSceneSetup.h"
#include "content/level/fieldwork/CultivationLayout.h"
#include "content/level/fieldwork/HarvestLayout.h"
#include "engine/physics/BulletPhysicsWorld.h"
#include "fieldwork/HarvesterTest.h"
#include "fieldwork/TractorAddOnScript.h"
#include "fieldwork/combinerScript.h"
#include "level/LevelSceneFixture.h"

namespace lv::test {

// The game's level scenes with the real physics, plus level scenes of any name laid out for
// cultivation or harvesting (the step size depends on the scene's name).
struct FieldWorkFixture : LevelSceneFixture {
    BulletPhysicsWorld physics{engine};

    enum class Kind { Cultivation, Harvest };

    void addScene(const std::string& name, Kind kind, std::function<void(Scene&)> extra = {}) {
        engine.sceneRegistry().add(name, [name, kind, extra](Scene& scene) {
            LevelSceneSetup setup;
            setup.name = name;
            setup.work = kind == Kind::Cultivation ? LevelSceneSetup::Work::Tractor
                                                   : LevelSceneSetup::Work::Direct;
            buildLevelScene(scene, setup);
            GameLogic* logic = scene.findObjectOfType<GameLogic>(true);
            if (kind == Kind::Cultivation) {
                CultivationLayout::build(scene, *logic);
            } else {
                HarvestLayout::build(scene, *logic);
            }
            if (extra) extra(scene);
        });
    }

    // Opens the level, lets its start-up run and closes the opening objective.
    GameLogic& play(const std::string& name, int level) {
        GameLogic& g = openLevel(name, level);
        frames(40);
        g.ObjectivePanelClose();
        return g;
    }

    GameObject& vehicle() { return vehicleService.activePlayerVehicle()->gameObject(); }
    combinerScript& implement() { return *vehicle().getComponentInChildren<combinerScript>(); }
    HarvesterTest& harvester() { return *vehicle().getComponent<HarvesterTest>(); }

    // Puts the machine at rest at a point, facing north, and lets the physics report.
    void placeAt(Vec3 position, int steps = 3) {
        vehicle().transform().setPositionAndRotation(position, Quat::identity());
        vehicleService.activePlayerVehicle()->setSpeed(0.0f);
        frames(steps);
    }
    GameObject& named(const std::string& name) {
        GameObject* o = engine.find(name, true);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
    // The volume entered as the physics would report it, for exact counts.
    void enter(GameObject& self, GameObject& other) { engine.sendTriggerEnter(self, other); }
    void bump(GameObject& self, GameObject& other) {
        Collision c;
        c.other = &other;
        engine.sendCollisionEnter(self, c);
    }
};

}  // namespace lv::test
