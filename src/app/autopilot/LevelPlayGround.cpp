// Field work on the ground: cultivation lane by lane and harvesting row by row.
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

// Attaches the implement, works the field, parks the implement and drives to the last destination.
// Each phase depends on the one before, so a phase that does not reach its goal gives up at once
// instead of driving on.
bool LevelPlay::cultivate(GameLogic& logic) {
    Engine& engine = hands_.engine();
    Drive drive(hands_);
    VehicleController* tractor = drive.vehicle();
    auto* addOn = tractor ? tractor->gameObject().getComponent<TractorAddOnScript>() : nullptr;
    combinerScript* implement = addOn ? addOn->combinerCode : nullptr;
    if (!implement) {
        giveUp("the tractor carries no implement");
        return false;
    }
    // The distance from tractor to implement, measured once at the start. It is used below to
    // place the tractor so that the implement, and not the tractor, ends up over a zone or clear
    // of the field.
    const float hitch =
        Vec3::distance(tractor->transform().position(), implement->transform().position());
    float width = 4.0f;
    if (const BoxCollider* box = implement->gameObject().getComponent<BoxCollider>())
        width = box->size.x;
    PathFollower::Tuning careful;
    careful.cruiseKmh = 14.0f;
    careful.cornerKmh = 8.0f;

    // To the implement's stand: backed into it, the implement rides behind the tractor.
    GameObject* zone = sceneVolume(engine, "cultivatorr", "cultivator");
    if (!implement->IsMachineAttached) {
        if (!zone) {
            giveUp("no attach zone in the scene");
            return false;
        }
        const Vec3 from = drive.position();
        Vec3 toward = zone->transform().position() - from;
        toward.y = 0;
        // Within 0.1 m of the zone the direction would be mostly noise, or a division by zero, so
        // a fixed heading is used.
        const Vec3 dir = toward.sqrLength() > 0.01f ? toward.normalized() : Vec3::forward();
        // The target lies beyond the zone by the hitch length: with the zone 20 m ahead and a
        // hitch of 5, the tractor aims 25 m ahead. The drive usually need not get there, as it
        // ends when the button comes up.
        const Vec3 spot = zone->transform().position() + dir * hitch;
        // The tutorial's attach panel is answered by the watcher, with the same button.
        const auto ready = [&] {
            return hands_.canPress("AttachButton") || implement->IsMachineAttached;
        };
        drive.along({spot}, careful, 40.0f, ready);
        drive.stop();
        // The result of the drive is not looked at. What counts is whether the button is up, or
        // the implement already attached, within 3 seconds of stopping.
        if (!hands_.waitUntil(ready, 3.0f)) {
            giveUp("the attach button did not come up at the stand");
            return false;
        }
        // Asked again because the watcher may have attached it in the meantime; a second press is
        // then not wanted.
        if (!implement->IsMachineAttached) hands_.press("AttachButton");
        // One frame for the press to take effect before the flag is read.
        hands_.frame();
        if (!implement->IsMachineAttached) {
            giveUp("the implement did not attach");
            return false;
        }
    }

    // The field, lane by lane.
    std::vector<GameObject*> pieces;
    // The list is taken once and used again for the second pass: extentOf() skips inactive pieces,
    // so the same list then measures only what is left.
    if (logic.AllTriigerForProgrss) pieces = logic.AllTriigerForProgrss->children();
    const FieldPlan::Extent field = FieldPlan::extentOf(pieces);
    if (field.empty) {
        giveUp("no field pieces to work");
        return false;
    }
    const float side = FieldPlan::returnSide(engine, field, 8.0f);
    PathFollower::Tuning work;
    work.cruiseKmh = 22.0f;
    work.cornerKmh = 9.0f;
    work.lookAhead = 5.0f;
    // The path's end is not a place to halt; the done() condition normally ends the drive, and
    // stop() follows further down.
    work.stopAtEnd = false;
    const auto done = [&logic] { return combinerScript::onceTime || logic.onceTimeComp; };
    // The tractor runs past the north edge by the hitch plus 6 m, so an implement trailing by the
    // hitch is itself 6 m clear of the field before the turn begins.
    const std::vector<Vec3> lanes = FieldPlan::lanePath(field, FieldPlan::lanes(field, width), side,
                                                        12.0f, hitch + 6.0f, drive.position());
    drive.along(lanes, work, 240.0f, done);
    if (!done()) {
        // A second pass over whatever is left standing.
        const FieldPlan::Extent rest = FieldPlan::extentOf(pieces);
        if (!rest.empty) {
            // Lanes are laid out afresh over the smaller extent, but the return side stays the one
            // chosen for the whole field. The path starts from wherever the first pass ended.
            drive.along(FieldPlan::lanePath(rest, FieldPlan::lanes(rest, width), side, 12.0f,
                                            hitch + 6.0f, drive.position()),
                        work, 200.0f, done);
        }
    }
    // The level's outcome comes first: a level that ended during the work, even by failing, has
    // nothing left to drive.
    if (logic.onceTimeComp) return true;
    if (!combinerScript::onceTime) {
        giveUp("the field was not finished");
        return false;
    }
    drive.stop();

    // Park the implement: come down on the detach zone from the north, so it rides over it.
    hands_.waitUntil([&] { return !held(logic); }, 10.0f);
    GameObject* park = sceneVolume(engine, "deattachyy", "deattachy");
    if (!park) {
        giveUp("no detach zone in the scene");
        return false;
    }
    const Vec3 p = park->transform().position();
    const Vec3 here = drive.position();
    // Also true when the implement has already been detached, for instance by the watcher.
    const auto parked = [&] {
        return hands_.canPress("DetachButton") || implement->onceTimeDeattach;
    };
    // Lines up on the zone's x at least 16 m north of it, then heads south past it by the hitch.
    // With the zone at z 10, a hitch of 5 and the tractor at z 12, the points are z 26 and z 5,
    // which puts the trailing implement at z 10.
    drive.along({Vec3{p.x, 0, std::max(here.z, p.z + 16.0f)}, Vec3{p.x, 0, p.z - hitch}}, careful,
                60.0f, parked);
    drive.stop();
    if (!hands_.waitUntil(parked, 3.0f)) {
        giveUp("the detach button did not come up in the zone");
        return false;
    }
    if (!implement->onceTimeDeattach) hands_.press("DetachButton");
    hands_.frame();

    // The last destination.
    hands_.waitUntil([&] { return !held(logic); }, 10.0f);
    // The destination has to be active as well as set, so this comes after the wait for the
    // objective to close.
    if (!logic.LastDes || !logic.LastDes->activeInHierarchy()) {
        giveUp("no last destination after parking");
        return false;
    }
    PathFollower::Tuning home = careful;
    home.cruiseKmh = 20.0f;
    // Rolls through the destination without braking for it; the stop() after the drive does the
    // halting, whether the drive arrived, ran out of time or ended with the level.
    home.stopAtEnd = false;
    drive.along({logic.LastDes->transform().position()}, home, 60.0f,
                [&] { return logic.onceTimeComp; });
    drive.stop();
    return waitForOutcome(logic, 5.0f);
}

// Cuts the crop row by row, unloads at the truck and drives to the last destination. The field
// part works as in cultivate(), except that lanes follow the rows of the crop instead of a working
// width.
bool LevelPlay::harvest(GameLogic& logic) {
    Engine& engine = hands_.engine();
    Drive drive(hands_);
    VehicleController* machine = drive.vehicle();
    HarvesterTest* cutter = machine ? machine->gameObject().getComponent<HarvesterTest>() : nullptr;
    if (!cutter) {
        giveUp("the machine has no cutter");
        return false;
    }
    // Crop that is no longer active drops out of the extent, so the same list serves again for the
    // second pass.
    const FieldPlan::Extent field = FieldPlan::extentOf(cutter->TotalCropsAll);
    if (field.empty) {
        giveUp("no crop to harvest");
        return false;
    }
    const float side = FieldPlan::returnSide(engine, field, 10.0f);
    PathFollower::Tuning work;
    work.cruiseKmh = 20.0f;
    work.cornerKmh = 8.0f;
    work.lookAhead = 6.0f;
    work.stopAtEnd = false;
    // Either the cutter reports the harvest finished or the level has ended; the two are told
    // apart after the drive.
    const auto done = [cutter, &logic] { return cutter->onceTime || logic.onceTimeComp; };
    // Plants whose x positions lie within 2 m of a neighbour's share a lane. The machine gets a 14
    // m run-up south of the crop and runs 8 m past its north edge.
    drive.along(FieldPlan::lanePath(field, FieldPlan::laneGroups(cutter->TotalCropsAll, 2.0f), side,
                                    14.0f, 8.0f, drive.position()),
                work, 300.0f, done);
    if (!done()) {
        // The rows are grouped again as well, so lanes with nothing standing are not driven a
        // second time.
        const FieldPlan::Extent rest = FieldPlan::extentOf(cutter->TotalCropsAll);
        if (!rest.empty) {
            drive.along(
                FieldPlan::lanePath(rest, FieldPlan::laneGroups(cutter->TotalCropsAll, 2.0f), side,
                                    14.0f, 8.0f, drive.position()),
                work, 200.0f, done);
        }
    }
    if (logic.onceTimeComp) return true;
    if (!cutter->onceTime) {
        giveUp("the harvest was not finished");
        return false;
    }
    // The work tuning does not stop at the path's end, so the machine is still rolling when the
    // drive returns.
    drive.stop();
    hands_.waitUntil([&] { return !held(logic); }, 10.0f);

    // To the truck: round its far side and up to the loading bay heading north, so the pipe on
    // the machine's right reaches over the truck.
    GameObject* bay = engine.find("UnloadPlace");
    GameObject* truck = engine.find("Truckotruck");
    if (!bay || !truck) {
        giveUp("no truck to unload at");
        return false;
    }
    const Vec3 b = bay->transform().position();
    const FieldPlan::Extent truckArea = FieldPlan::extentOf({truck});
    // The southward leg keeps 10 m east of the truck's bounds.
    const float outside = truckArea.east + 10.0f;
    const Vec3 here = drive.position();
    PathFollower::Tuning careful;
    careful.cruiseKmh = 14.0f;
    careful.cornerKmh = 7.0f;
    careful.lookAhead = 6.0f;
    // With the truck between z 10 and 20 and the machine at z 0, the route goes to z 32 on the
    // east line, down to z -8, across to the bay's x and north to the bay. The 18 m south of the
    // truck leave room to straighten out before the bay.
    drive.along({Vec3{outside, 0, std::max(here.z, truckArea.north + 12.0f)},
                 Vec3{outside, 0, truckArea.south - 18.0f}, Vec3{b.x, 0, truckArea.south - 18.0f},
                 Vec3{b.x, 0, b.z}},
                careful, 120.0f);
    drive.stop();
    // The drive's result is not used; this flag tells whether the machine stands where the drop
    // button has something to work on.
    if (!hands_.waitUntil([] { return HarvesterTest::InTiggerOfDropSeed; }, 2.0f)) {
        giveUp("the pipe did not reach the truck");
        return false;
    }
    hands_.press("DropButton");
    // Five seconds of unloading, then the next objective.
    hands_.waitUntil([&] { return HarvesterTest::eventbool[1] && held(logic); }, 10.0f);
    // The wait before this one is for the next objective to appear, this one for it to close.
    // Waiting for the close alone would pass at once, while unloading is still going on and
    // nothing is on screen yet.
    hands_.waitUntil([&] { return !held(logic); }, 10.0f);

    if (!logic.LastDes || !logic.LastDes->activeInHierarchy()) {
        giveUp("no last destination after unloading");
        return false;
    }
    // Away from the truck on the field's side, then to the last destination.
    const Vec3 last = logic.LastDes->transform().position();
    const float away = b.x - 14.0f;
    PathFollower::Tuning home = careful;
    home.stopAtEnd = false;
    drive.along({Vec3{away, 0, b.z + 12.0f}, Vec3{away, 0, last.z + 8.0f}, last}, home, 90.0f,
                [&] { return logic.onceTimeComp; });
    drive.stop();
    // As in cultivate(), the arrival itself is not checked: the level has 5 seconds to report its
    // outcome.
    return waitForOutcome(logic, 5.0f);
}

}  // namespace lv
