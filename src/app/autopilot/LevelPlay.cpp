/*
 * Chooses and runs the plan for the open level. play() lets the scene start, goes through the
 * tutorial steps and the opening objective, then picks a plan by the component found on the
 * player's vehicle, or by a HeliController in the scene. The plans share the PlayerHands and
 * report trouble through giveUp(); the GameLogic flag onceTimeComp is the final word on whether
 * the level has ended.
 */
#include "app/autopilot/LevelPlay.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "app/autopilot/Drive.h"
#include "app/autopilot/DroneFlight.h"
#include "app/autopilot/FieldPlan.h"
#include "app/autopilot/PlayerHands.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "fieldwork/CutterController.h"
#include "fieldwork/HarvesterTest.h"
#include "fieldwork/TractorAddOnScript.h"
#include "fieldwork/TransportTruck.h"
#include "fieldwork/combinerScript.h"
#include "flight/HeliController.h"
#include "level/GameLogic.h"
#include "platform/vehicle/VehicleController.h"
#include "tutorial/Tutorial.h"

namespace lv {

bool LevelPlay::held(const GameLogic& logic) {
    return logic.OnceTimeOfTimer;
}

GameObject* LevelPlay::sceneVolume(Engine& engine, std::string_view name, std::string_view tag) {
    if (GameObject* o = engine.find(name)) return o;
    return engine.findWithTag(tag);
}

void LevelPlay::giveUp(const std::string& why) {
    // The first reason is kept, since later ones tend to follow from it; all of them reach the
    // log.
    if (note_.empty()) note_ = why;
    Log::info("autopilot: " + why);
}

bool LevelPlay::waitForOutcome(GameLogic& logic, float limit) {
    return hands_.waitUntil([&logic] { return logic.onceTimeComp; }, limit);
}

bool LevelPlay::play() {
    Engine& engine = hands_.engine();
    GameLogic* logic = engine.findObjectOfType<GameLogic>();
    if (!logic) {
        giveUp("no level controller in scene " + engine.activeSceneName());
        return false;
    }
    // Give the scene's delayed start-up (the vehicle's activation, the camera) its moment.
    hands_.seconds(0.6f);
    walkToTractor();
    // The opening objective: the watcher closes it once it has been read.
    hands_.waitUntil([logic] { return !held(*logic) || logic->onceTimeComp; }, 10.0f);
    tourDrivingControls();

    bool outcome = false;
    Drive drive(hands_);
    // Looked up after the walk and the tour, so the choice rests on the machine the player has by
    // then.
    VehicleController* machine = drive.vehicle();
    if (machine && machine->gameObject().getComponent<TractorAddOnScript>()) {
        kind_ = "cultivation";
        outcome = cultivate(*logic);
    } else if (machine && machine->gameObject().getComponent<HarvesterTest>()) {
        kind_ = "harvest";
        outcome = harvest(*logic);
    } else if (machine && machine->gameObject().getComponent<CutterController>()) {
        kind_ = "forestry";
        outcome = cutTree(*logic);
    } else if (machine && machine->gameObject().getComponent<TransportTruck>()) {
        kind_ = "transport";
        // The drone is searched for in the whole scene, not on the vehicle, and comes last so that
        // a ground machine with a known component takes precedence.
        outcome = deliver(*logic);
    } else if (engine.findObjectOfType<HeliController>()) {
        kind_ = "drone";
        outcome = fly(*logic);
    } else {
        kind_ = "unknown";
        giveUp("no plan for the machine of scene " + engine.activeSceneName());
    }
    // Reached after every plan, including those that gave up halfway, so no control or key stays
    // held into whatever runs next.
    hands_.release();
    hands_.releaseKeys();
    // A plan may give up just as the level ends, so the level's own flag counts as well. True
    // means an outcome was reached, which can be a failure.
    return outcome || logic->onceTimeComp;
}

}  // namespace lv
