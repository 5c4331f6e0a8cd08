// The forestry machine at its tree and the truck on its road.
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

// Works in stages: drive to a spot short of the trunk, creep forward, then move the arm. From the
// creeping on, each stage runs only while CutButton still cannot be pressed, so that button is the
// measure of being in place. False comes back when a part is missing or the button never becomes
// usable; otherwise waitForOutcome decides.
bool LevelPlay::cutTree(GameLogic& logic) {
    Engine& engine = hands_.engine();
    Drive drive(hands_);
    VehicleController* machine = drive.vehicle();
    CutterController* arm =
        machine ? machine->gameObject().getComponent<CutterController>() : nullptr;
    GameObject* trunk = engine.find("Trunk_Base");
    if (!arm || !arm->Chain_Machine || !trunk) {
        giveUp("no tree to cut or no cutting head");
        return false;
    }
    // Drive up until the head, held out in front as built, is at the foot of the trunk.
    const Vec3 head = arm->Chain_Machine->transform().position();
    const Vec3 body = machine->transform().position();
    // Measured from the machine's pose at this moment and then flattened, so the height of the
    // head does not lengthen the stopping distance.
    Vec3 reach = head - body;
    reach.y = 0;
    const Vec3 t = trunk->transform().position();
    Vec3 toward = t - body;
    toward.y = 0;
    // Within 0.1 m of the trunk there is no usable direction to normalise, so a fixed one stands
    // in.
    const Vec3 dir = toward.sqrLength() > 0.01f ? toward.normalized() : Vec3::forward();
    // With the trunk 20 m away and the head 4 m out from the body, the body is sent to a point 16
    // m along the line.
    const Vec3 spot = t - dir * reach.length();
    PathFollower::Tuning careful;
    careful.cruiseKmh = 12.0f;
    careful.cornerKmh = 6.0f;
    careful.reachRadius = 0.6f;
    drive.along({spot}, careful, 60.0f,
                [&] { return hands_.canPress("CutButton") || logic.onceTimeComp; });
    drive.stop();
    // The result is ignored: after ten seconds the work goes on even if the level is still held.
    hands_.waitUntil([&] { return !held(logic); }, 10.0f);
    // Not quite there: a little further on, a metre at a time.
    for (int i = 0; i < 4 && !hands_.canPress("CutButton"); ++i) {
        // Each step starts from where the machine really stopped but keeps the first direction, so
        // a short or crooked step does not turn the line of approach.
        const Vec3 p = drive.position();
        drive.along({p + dir * 1.0f}, careful, 8.0f, [&] { return hands_.canPress("CutButton"); });
        drive.stop();
    }
    // Still short: work the arm, the main arm down and up, then the turret either way.
    if (!hands_.canPress("CutButton") && hands_.press("MachineControl")) {
        // The game gets a frame to react to MachineControl before the arm's buttons are looked up,
        // since only active controls can be pressed.
        hands_.frame();
        const std::pair<const char*, const char*> moves[] = {{"Button2", "ArmDown"},
                                                             {"Button2", "ArmUp"},
                                                             {"Button1", "ArmLeft"},
                                                             {"Button1", "ArmRight"}};
        for (const auto& [part, move] : moves) {
            hands_.press(part);
            // The button is checked before each tap, so the arm stops moving as soon as the head
            // is in place. Twelve taps of 0.4 s give one move at most 4.8 s.
            for (int tap = 0; tap < 12 && !hands_.canPress("CutButton"); ++tap) {
                hands_.press(move);
                hands_.seconds(0.4f);
            }
            // The inner loop ends by itself here; this leaves the outer one, so no further part is
            // selected.
            if (hands_.canPress("CutButton")) break;
        }
    }
    if (!hands_.waitUntil([&] { return hands_.canPress("CutButton"); }, 3.0f)) {
        giveUp("the cutting head did not reach the trunk");
        return false;
    }
    hands_.press("CutButton");
    return waitForOutcome(logic, 20.0f);
}

// Builds a route from the scene itself: objects with the wanted tags are placed by their distance
// along the straight line from start to finish, sorted, and driven through in that order with the
// finish last.
bool LevelPlay::deliver(GameLogic& logic) {
    Engine& engine = hands_.engine();
    Drive drive(hands_);
    GameObject* finish = sceneVolume(engine, "lastdrive", "lastdrive");
    if (!finish) {
        giveUp("no destination for the load");
        return false;
    }
    // The road's check points, and the pickups on it, in the order they come on the way.
    const Vec3 start = drive.position();
    const Vec3 end = finish->transform().position();
    Vec3 way = end - start;
    way.y = 0;
    const float length = way.length();
    const Vec3 dir = length > 0.01f ? way / length : Vec3::forward();
    std::vector<std::pair<float, Vec3>> stops;
    if (Scene* scene = engine.activeScene()) {
        for (const auto& o : scene->objects()) {
            if (!o->activeInHierarchy()) continue;
            if (!o->compareTag("CheckPoint") && !o->compareTag("coins") && !o->compareTag("fUEL"))
                continue;
            const Vec3 p = o->transform().position();
            // The direction is flat, so height plays no part. On a 100 m way, an object 40 m along
            // is kept, while one at -10 or 120 lies behind the start or beyond the finish and is
            // dropped.
            const float along = Vec3::dot(p - start, dir);
            if (along > 0.0f && along < length) stops.emplace_back(along, p);
        }
    }
    std::sort(stops.begin(), stops.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Vec3> path;
    for (const auto& [along, p] : stops) path.push_back(p);
    // Added after the sort, so the finish stays last and the path is never empty.
    path.push_back(end);
    PathFollower::Tuning road;
    road.cruiseKmh = 35.0f;
    road.cornerKmh = 15.0f;
    road.lookAhead = 8.0f;
    road.reachRadius = 2.5f;
    // Turns off the slowing for the last waypoint, so the truck carries its speed into the finish.
    road.stopAtEnd = false;
    drive.along(path, road, 150.0f, [&] { return logic.onceTimeComp; });
    drive.stop();
    // Giving up does not return here: an outcome that arrives within the next wait still sets the
    // result.
    if (!logic.onceTimeComp) giveUp("the load did not reach its destination");
    return waitForOutcome(logic, 5.0f);
}

}  // namespace lv
