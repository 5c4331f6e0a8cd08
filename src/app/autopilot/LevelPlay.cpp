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
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "fieldwork/HarvesterTest.h"
#include "fieldwork/CutterController.h"
#include "fieldwork/TractorAddOnScript.h"
#include "fieldwork/TransportTruck.h"
#include "fieldwork/combinerScript.h"
#include "flight/HeliController.h"
#include "engine/physics/Rigidbody.h"
#include "level/GameLogic.h"
#include "tutorial/Tutorial.h"
#include "platform/vehicle/VehicleController.h"

namespace lv {

namespace {

bool held(const GameLogic& logic) { return logic.OnceTimeOfTimer; }

GameObject* activeNamed(Engine& engine, std::string_view name, std::string_view tag) {
    if (GameObject* o = engine.find(name)) return o;
    return engine.findWithTag(tag);
}

}  // namespace

void LevelPlay::giveUp(const std::string& why) {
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
        outcome = deliver(*logic);
    } else if (engine.findObjectOfType<HeliController>()) {
        kind_ = "drone";
        outcome = fly(*logic);
    } else {
        kind_ = "unknown";
        giveUp("no plan for the machine of scene " + engine.activeSceneName());
    }
    hands_.release();
    hands_.releaseKeys();
    return outcome || logic->onceTimeComp;
}

void LevelPlay::walkToTractor() {
    Engine& engine = hands_.engine();
    Tutorial* tutorial = engine.findObjectOfType<Tutorial>();
    GameObject* walker = tutorial ? tutorial->ThirdPErsonController : nullptr;
    if (!walker) return;
    // The walk dialog comes first; the watcher acknowledges it.
    hands_.waitUntil([tutorial] { return !tutorial->GotItThirdPErsonDialog ||
                                         !tutorial->GotItThirdPErsonDialog->activeInHierarchy(); },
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
        const PathFollower::Command c = path.step(walker->transform().position(), walker->transform().forward(), 0.0f);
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
    const float hitch = Vec3::distance(tractor->transform().position(), implement->transform().position());
    float width = 4.0f;
    if (const BoxCollider* box = implement->gameObject().getComponent<BoxCollider>()) width = box->size.x;
    PathFollower::Tuning careful;
    careful.cruiseKmh = 14.0f;
    careful.cornerKmh = 8.0f;

    // To the implement's stand: backed into it, the implement rides behind the tractor.
    GameObject* zone = activeNamed(engine, "cultivatorr", "cultivator");
    if (!implement->IsMachineAttached) {
        if (!zone) {
            giveUp("no attach zone in the scene");
            return false;
        }
        const Vec3 from = drive.position();
        Vec3 toward = zone->transform().position() - from;
        toward.y = 0;
        const Vec3 dir = toward.sqrLength() > 0.01f ? toward.normalized() : Vec3::forward();
        const Vec3 spot = zone->transform().position() + dir * hitch;
        // The tutorial's attach panel is answered by the watcher, with the same button.
        const auto ready = [&] { return hands_.canPress("AttachButton") || implement->IsMachineAttached; };
        drive.along({spot}, careful, 40.0f, ready);
        drive.stop();
        if (!hands_.waitUntil(ready, 3.0f)) {
            giveUp("the attach button did not come up at the stand");
            return false;
        }
        if (!implement->IsMachineAttached) hands_.press("AttachButton");
        hands_.frame();
        if (!implement->IsMachineAttached) {
            giveUp("the implement did not attach");
            return false;
        }
    }

    // The field, lane by lane.
    std::vector<GameObject*> pieces;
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
    work.stopAtEnd = false;
    const auto done = [&logic] { return combinerScript::onceTime || logic.onceTimeComp; };
    const std::vector<Vec3> lanes = FieldPlan::lanePath(field, FieldPlan::lanes(field, width), side, 12.0f,
                                                        hitch + 6.0f, drive.position());
    drive.along(lanes, work, 240.0f, done);
    if (!done()) {
        // A second pass over whatever is left standing.
        const FieldPlan::Extent rest = FieldPlan::extentOf(pieces);
        if (!rest.empty) {
            drive.along(FieldPlan::lanePath(rest, FieldPlan::lanes(rest, width), side, 12.0f, hitch + 6.0f,
                                            drive.position()),
                        work, 200.0f, done);
        }
    }
    if (logic.onceTimeComp) return true;
    if (!combinerScript::onceTime) {
        giveUp("the field was not finished");
        return false;
    }
    drive.stop();

    // Park the implement: come down on the detach zone from the north, so it rides over it.
    hands_.waitUntil([&] { return !held(logic); }, 10.0f);
    GameObject* park = activeNamed(engine, "deattachyy", "deattachy");
    if (!park) {
        giveUp("no detach zone in the scene");
        return false;
    }
    const Vec3 p = park->transform().position();
    const Vec3 here = drive.position();
    const auto parked = [&] { return hands_.canPress("DetachButton") || implement->onceTimeDeattach; };
    drive.along({Vec3{p.x, 0, std::max(here.z, p.z + 16.0f)}, Vec3{p.x, 0, p.z - hitch}}, careful, 60.0f, parked);
    drive.stop();
    if (!hands_.waitUntil(parked, 3.0f)) {
        giveUp("the detach button did not come up in the zone");
        return false;
    }
    if (!implement->onceTimeDeattach) hands_.press("DetachButton");
    hands_.frame();

    // The last destination.
    hands_.waitUntil([&] { return !held(logic); }, 10.0f);
    if (!logic.LastDes || !logic.LastDes->activeInHierarchy()) {
        giveUp("no last destination after parking");
        return false;
    }
    PathFollower::Tuning home = careful;
    home.cruiseKmh = 20.0f;
    home.stopAtEnd = false;
    drive.along({logic.LastDes->transform().position()}, home, 60.0f, [&] { return logic.onceTimeComp; });
    drive.stop();
    return waitForOutcome(logic, 5.0f);
}

bool LevelPlay::harvest(GameLogic& logic) {
    Engine& engine = hands_.engine();
    Drive drive(hands_);
    VehicleController* machine = drive.vehicle();
    HarvesterTest* cutter = machine ? machine->gameObject().getComponent<HarvesterTest>() : nullptr;
    if (!cutter) {
        giveUp("the machine has no cutter");
        return false;
    }
    const FieldPlan::Extent field = FieldPlan::extentOf(cutter->TotalCropsAll);
    if (field.empty) {
        giveUp("no crop to harvest");
        return false;
    }
    const float side = FieldPlan::returnSide(engine, field, 10.0f);
    PathFollower::Tuning work;
    work.cruiseKmh = 16.0f;
    work.cornerKmh = 7.0f;
    work.lookAhead = 6.0f;
    work.stopAtEnd = false;
    const auto done = [cutter, &logic] { return cutter->onceTime || logic.onceTimeComp; };
    drive.along(FieldPlan::lanePath(field, FieldPlan::laneGroups(cutter->TotalCropsAll, 2.0f), side, 14.0f, 8.0f,
                                    drive.position()),
                work, 300.0f, done);
    if (!done()) {
        const FieldPlan::Extent rest = FieldPlan::extentOf(cutter->TotalCropsAll);
        if (!rest.empty) {
            drive.along(FieldPlan::lanePath(rest, FieldPlan::laneGroups(cutter->TotalCropsAll, 2.0f), side, 14.0f,
                                            8.0f, drive.position()),
                        work, 200.0f, done);
        }
    }
    if (logic.onceTimeComp) return true;
    if (!cutter->onceTime) {
        giveUp("the harvest was not finished");
        return false;
    }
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
    const float outside = truckArea.east + 10.0f;
    const Vec3 here = drive.position();
    PathFollower::Tuning careful;
    careful.cruiseKmh = 14.0f;
    careful.cornerKmh = 7.0f;
    careful.lookAhead = 6.0f;
    drive.along({Vec3{outside, 0, std::max(here.z, truckArea.north + 12.0f)}, Vec3{outside, 0, truckArea.south - 18.0f},
                 Vec3{b.x, 0, truckArea.south - 18.0f}, Vec3{b.x, 0, b.z}},
                careful, 120.0f);
    drive.stop();
    if (!hands_.waitUntil([] { return HarvesterTest::InTiggerOfDropSeed; }, 2.0f)) {
        giveUp("the pipe did not reach the truck");
        return false;
    }
    hands_.press("DropButton");
    // Five seconds of unloading, then the next objective.
    hands_.waitUntil([&] { return HarvesterTest::eventbool[1] && held(logic); }, 10.0f);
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
    return waitForOutcome(logic, 5.0f);
}

bool LevelPlay::cutTree(GameLogic& logic) {
    Engine& engine = hands_.engine();
    Drive drive(hands_);
    VehicleController* machine = drive.vehicle();
    CutterController* arm = machine ? machine->gameObject().getComponent<CutterController>() : nullptr;
    GameObject* trunk = engine.find("Trunk_Base");
    if (!arm || !arm->Chain_Machine || !trunk) {
        giveUp("no tree to cut or no cutting head");
        return false;
    }
    // Drive up until the head, held out in front as built, is at the foot of the trunk.
    const Vec3 head = arm->Chain_Machine->transform().position();
    const Vec3 body = machine->transform().position();
    Vec3 reach = head - body;
    reach.y = 0;
    const Vec3 t = trunk->transform().position();
    Vec3 toward = t - body;
    toward.y = 0;
    const Vec3 dir = toward.sqrLength() > 0.01f ? toward.normalized() : Vec3::forward();
    const Vec3 spot = t - dir * reach.length();
    PathFollower::Tuning careful;
    careful.cruiseKmh = 12.0f;
    careful.cornerKmh = 6.0f;
    careful.reachRadius = 0.6f;
    drive.along({spot}, careful, 60.0f, [&] { return hands_.canPress("CutButton") || logic.onceTimeComp; });
    drive.stop();
    hands_.waitUntil([&] { return !held(logic); }, 10.0f);
    // Not quite there: a little further on, a metre at a time.
    for (int i = 0; i < 4 && !hands_.canPress("CutButton"); ++i) {
        const Vec3 p = drive.position();
        drive.along({p + dir * 1.0f}, careful, 8.0f, [&] { return hands_.canPress("CutButton"); });
        drive.stop();
    }
    // Still short: work the arm, the main arm down and up, then the turret either way.
    if (!hands_.canPress("CutButton") && hands_.press("MachineControl")) {
        hands_.frame();
        const std::pair<const char*, const char*> moves[] = {
            {"Button2", "ArmDown"}, {"Button2", "ArmUp"}, {"Button1", "ArmLeft"}, {"Button1", "ArmRight"}};
        for (const auto& [part, move] : moves) {
            hands_.press(part);
            for (int tap = 0; tap < 12 && !hands_.canPress("CutButton"); ++tap) {
                hands_.press(move);
                hands_.seconds(0.4f);
            }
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

bool LevelPlay::deliver(GameLogic& logic) {
    Engine& engine = hands_.engine();
    Drive drive(hands_);
    GameObject* finish = activeNamed(engine, "lastdrive", "lastdrive");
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
            if (!o->compareTag("CheckPoint") && !o->compareTag("coins") && !o->compareTag("fUEL")) continue;
            const Vec3 p = o->transform().position();
            const float along = Vec3::dot(p - start, dir);
            if (along > 0.0f && along < length) stops.emplace_back(along, p);
        }
    }
    std::sort(stops.begin(), stops.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Vec3> path;
    for (const auto& [along, p] : stops) path.push_back(p);
    path.push_back(end);
    PathFollower::Tuning road;
    road.cruiseKmh = 35.0f;
    road.cornerKmh = 15.0f;
    road.lookAhead = 8.0f;
    road.reachRadius = 2.5f;
    road.stopAtEnd = false;
    drive.along(path, road, 150.0f, [&] { return logic.onceTimeComp; });
    drive.stop();
    if (!logic.onceTimeComp) giveUp("the load did not reach its destination");
    return waitForOutcome(logic, 5.0f);
}

bool LevelPlay::fly(GameLogic& logic) {
    Engine& engine = hands_.engine();
    HeliController* heli = engine.findObjectOfType<HeliController>();
    if (!heli) {
        giveUp("no drone");
        return false;
    }
    DroneFlight flight(hands_, *heli);
    const auto done = [heli, &logic] { return heli->onceTime || logic.onceTimeComp; };
    constexpr float workHeight = 6.0f;

    // Up from the pad first.
    const Vec3 pad = flight.position();
    if (!flight.flyTo(pad, workHeight, 2.5f, true, 20.0f, done)) {
        giveUp("the drone did not take off");
        flight.letGo();
        return false;
    }
    Tutorial* tutorial = engine.findObjectOfType<Tutorial>();
    const bool lesson = tutorial && tutorial->IsItTutorialforDrone;
    if (lesson) {
        // Each flight button as its hint asks for it, well up in the air as the hints want;
        // a press the hint does not take is tried again once the drone is steady.
        constexpr float lessonHeight = Tutorial::airborneHeight + 2.5f;
        flight.flyTo(pad, lessonHeight, 2.5f, true, 15.0f, done);
        for (const char* control : {"UpButton", "LeftButton", "RightButton", "DownButton", "ForwardButton", "BackButton"}) {
            for (int attempt = 0; attempt < 3; ++attempt) {
                hands_.waitUntil([&] { return hands_.canPress(control); }, 2.0f);
                const std::string before = tutorial->TutorialText ? tutorial->TutorialText->text : std::string();
                hands_.press(control);
                flight.hover(pad, lessonHeight, 1.0f);
                const std::string after = tutorial->TutorialText ? tutorial->TutorialText->text : std::string();
                if (after != before) break;
            }
        }
        flight.flyTo(pad, workHeight, 2.5f, true, 15.0f, done);
    }

    std::vector<GameObject*> fires;
    for (const char* name : {"fire1", "fire2", "fire3"}) {
        if (GameObject* f = engine.find(name)) fires.push_back(f);
    }
    if (!fires.empty()) {
        for (GameObject* fire : fires) {
            const Vec3 at = fire->transform().position();
            flight.flyTo(at, workHeight, 1.5f, true, 60.0f, done);
            // The flames go out after a steady spray over them.
            GameObject* flames = fire->child(0);
            ParticleSystem* p = flames ? flames->getComponent<ParticleSystem>() : nullptr;
            flight.hover(at, workHeight, 25.0f, [&] { return done() || (p && !p->isPlaying()); });
            if (done()) break;
        }
    } else {
        std::vector<GameObject*> pieces;
        if (Scene* scene = engine.activeScene()) {
            for (const auto& o : scene->objects()) {
                const BoxCollider* box = o->getComponent<BoxCollider>();
                if (o->name() == "field" && o->activeInHierarchy() && box && box->isTrigger) pieces.push_back(o.get());
            }
        }
        const FieldPlan::Extent field = FieldPlan::extentOf(pieces);
        if (field.empty) {
            giveUp("no field to spray");
            flight.letGo();
            return false;
        }
        bool north = true;
        bool first = true;
        for (float x : FieldPlan::laneGroups(pieces, 1.0f)) {
            const float from = north ? field.south + 1.0f : field.north - 1.0f;
            const float to = north ? field.north - 1.0f : field.south + 1.0f;
            // A lane missed is left behind: the next ones are worth as much.
            // Only the first lane is started from a standstill; the next ones are turned into.
            flight.flyTo(Vec3{x, 0, from}, workHeight, first ? 1.5f : 2.0f, first, 40.0f, done);
            first = false;
            // The lesson's spray buttons: the first press over the field explains spraying.
            if (lesson && hands_.canPress("SprayStartButton")) {
                hands_.press("SprayStartButton");
                hands_.seconds(1.5f);
            }
            flight.flyTo(Vec3{x, 0, to}, workHeight, 1.5f, false, 40.0f, done);
            if (done()) break;
            north = !north;
        }
    }
    if (logic.onceTimeComp) {
        flight.letGo();
        return true;
    }
    if (!heli->onceTime) {
        giveUp(std::string(fires.empty() ? "the field was not sprayed" : "the fires were not put out") + " (" +
               std::to_string(heli->counterOfProgress) + " pieces, " + std::to_string(heli->PercentageProgress) +
               " %, at " + std::to_string(flight.position().x) + " " + std::to_string(flight.position().y) + " " +
               std::to_string(flight.position().z) + ")");
        flight.letGo();
        return false;
    }
    // Down to the landing point once the objective is read.
    hands_.waitUntil([&] { return !held(logic); }, 10.0f);
    GameObject* landing = heli->lastDrive;
    if (!landing || !landing->activeInHierarchy()) {
        giveUp("no landing point after the work");
        flight.letGo();
        return false;
    }
    const Vec3 l = landing->transform().position();
    flight.flyTo(Vec3{l.x, 0, l.z}, workHeight, 2.0f, true, 60.0f, [&] { return logic.onceTimeComp; });
    flight.flyTo(Vec3{l.x, 0, l.z}, std::max(1.0f, l.y), 0.5f, true, 20.0f, [&] { return logic.onceTimeComp; });
    flight.letGo();
    return waitForOutcome(logic, 5.0f);
}

}  // namespace lv
