// The tractor tutorial's own steps: the walk to the tractor and the tour of the driving controls.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "app/autopilot/Drive.h"
#include "app/autopilot/DroneFlight.h"
#include "app/autopilot/FieldPlan.h"
#include "app/autopilot/LevelPlay.h"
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

void LevelPlay::walkToTractor() {
    Engine& engine = hands_.engine();
    Tutorial* tutorial = engine.findObjectOfType<Tutorial>();
    GameObject* walker = tutorial ? tutorial->ThirdPErsonController : nullptr;
    if (!walker) return;
    // The walk dialog comes first; the watcher acknowledges it.
    hands_.waitUntil(
        [tutorial] {
            return !tutorial->GotItThirdPErsonDialog ||
                   !tutorial->GotItThirdPErsonDialog->activeInHierarchy();
        },
        5.0f);
    if (!walker->activeInHierarchy()) return;
    Drive drive(hands_);
    VehicleController* tractor = drive.vehicle();
    if (!tractor) return;
    PathFollower::Tuning walk;
    walk.cruiseKmh = 10.0f;
    walk.cornerKmh = 4.0f;
    walk.lookAhead = 2.0f;
    walk.stopAtEnd = false;
    PathFollower path({tractor->transform().position()}, walk, walker->transform().position());
    // The driving inputs walk the player while nobody is in the tractor.
    const double end = hands_.simulatedSeconds() + 40.0;
    while (walker->activeInHierarchy() && hands_.simulatedSeconds() < end) {
        // On foot the stick sets the pace directly: only the steering comes from the pursuit,
        // and the pace eases off in sharp turns.
        const PathFollower::Command c =
            path.step(walker->transform().position(), walker->transform().forward(), 0.0f);
        const float pace = std::fabs(c.steer) > 0.8f ? 0.4f : 1.0f;
        hands_.drive(pace, c.steer);
        hands_.frame();
    }
    hands_.drive(0.0f, 0.0f);
    hands_.frame();
    if (walker->activeInHierarchy()) giveUp("the walk did not reach the tractor");
}

void LevelPlay::tourDrivingControls() {
    Tutorial* tutorial = hands_.engine().findObjectOfType<Tutorial>();
    if (!tutorial || !tutorial->IsItTutorial) return;
    Drive drive(hands_);
    // The first hint wants the accelerator while moving: a little way straight on, then each
    // control the hints name, in the order they unlock.
    const double end = hands_.simulatedSeconds() + 6.0;
    while (hands_.simulatedSeconds() < end) {
        VehicleController* v = drive.vehicle();
        if (v && v->forwardSpeedKmh() > Tutorial::drivingSpeedKmh + 1.0f) break;
        hands_.drive(0.5f, 0.0f);
        hands_.frame();
    }
    for (const char* control : {"Accelerate", "SteerLeft", "SteerRight", "Brake"}) {
        hands_.waitUntil([&] { return hands_.canPress(control); }, 2.0f);
        hands_.press(control);
        hands_.frames(6);
    }
    drive.stop();
    hands_.waitUntil([&] { return hands_.canPress("CameraButton"); }, 2.0f);
    hands_.press("CameraButton");
    hands_.frames(6);
}

}  // namespace lv
