// The drone levels: spraying a field lane by lane, putting out fires, landing.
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

// Takes off, goes through the button lesson if there is one, does the work (fires if the scene has
// them, otherwise the field) and lands. Most flights ignore the result of flyTo(): a missed point
// costs its time limit, and the flags checked after the work decide whether to go on.
bool LevelPlay::fly(GameLogic& logic) {
    Engine& engine = hands_.engine();
    HeliController* heli = engine.findObjectOfType<HeliController>();
    if (!heli) {
        giveUp("no drone");
        return false;
    }
    DroneFlight flight(hands_, *heli);
    // True when the drone's work is finished or the level has ended, so either one cuts a flight
    // short.
    const auto done = [heli, &logic] { return heli->onceTime || logic.onceTimeComp; };
    constexpr float workHeight = 6.0f;

    // Up from the pad first.
    const Vec3 pad = flight.position();
    // Holding the pad as the target makes this a vertical climb. flyTo() also returns true when
    // done() holds, so true does not prove that the height was reached.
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
        for (const char* control : {"UpButton", "LeftButton", "RightButton", "DownButton",
                                    "ForwardButton", "BackButton"}) {
            // After three tries the lesson moves on to the next control, so a hint that never
            // changes cannot hold up the level.
            for (int attempt = 0; attempt < 3; ++attempt) {
                hands_.waitUntil([&] { return hands_.canPress(control); }, 2.0f);
                // The hint text is the sign that a press was accepted: it is copied before the
                // press and compared a second later. With no text object both copies are empty,
                // and all three tries are used.
                const std::string before =
                    tutorial->TutorialText ? tutorial->TutorialText->text : std::string();
                hands_.press(control);
                // This second of hovering gives the tutorial time to react and brings the drone
                // back over the pad after the push from the button.
                flight.hover(pad, lessonHeight, 1.0f);
                const std::string after =
                    tutorial->TutorialText ? tutorial->TutorialText->text : std::string();
                if (after != before) break;
            }
        }
        flight.flyTo(pad, workHeight, 2.5f, true, 15.0f, done);
    }

    std::vector<GameObject*> fires;
    for (const char* name : {"fire1", "fire2", "fire3"}) {
        if (GameObject* f = engine.find(name)) fires.push_back(f);
    }
    // Any fire object in the scene makes this a fire level, and the field is then not looked at.
    if (!fires.empty()) {
        for (GameObject* fire : fires) {
            const Vec3 at = fire->transform().position();
            // Even if this runs out of time, the hover below keeps steering towards the fire.
            flight.flyTo(at, workHeight, 1.5f, true, 60.0f, done);
            // The flames go out after a steady spray over them.
            GameObject* flames = fire->child(0);
            ParticleSystem* p = flames ? flames->getComponent<ParticleSystem>() : nullptr;
            // Ends early when the flames stop playing. Without a particle system to watch, the
            // spray lasts the full 25 seconds unless done() holds.
            flight.hover(at, workHeight, 25.0f, [&] { return done() || (p && !p->isPlaying()); });
            if (done()) break;
        }
    } else {
        std::vector<GameObject*> pieces;
        if (Scene* scene = engine.activeScene()) {
            for (const auto& o : scene->objects()) {
                const BoxCollider* box = o->getComponent<BoxCollider>();
                // Field pieces are told by name and by an active trigger box; a solid object
                // called "field" is left out.
                if (o->name() == "field" && o->activeInHierarchy() && box && box->isTrigger)
                    pieces.push_back(o.get());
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
        // Lanes come sorted from west to east and are flown in alternate directions, so each one
        // starts near the end of the last. With a field from z 10 to 50, the first lane runs from
        // 11 to 49 and the second from 49 to 11.
        for (float x : FieldPlan::laneGroups(pieces, 1.0f)) {
            const float from = north ? field.south + 1.0f : field.north - 1.0f;
            const float to = north ? field.north - 1.0f : field.south + 1.0f;
            // A lane missed is left behind: the next ones are worth as much.
            // Only the first lane is started from a standstill; the next ones are turned into.
            flight.flyTo(Vec3{x, 0, from}, workHeight, first ? 1.5f : 2.0f, first, 40.0f, done);
            // From here on lanes are entered without settling and within a wider radius of 2 m,
            // which saves a halt at each turn.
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
    // Checked before the drone's own flag: once the level has ended there is no landing to make,
    // whether it was cleared or failed.
    if (logic.onceTimeComp) {
        flight.letGo();
        return true;
    }
    if (!heli->onceTime) {
        // The note carries the progress counters and the position, so the log shows how far the
        // work got and where the drone was.
        giveUp(std::string(fires.empty() ? "the field was not sprayed"
                                         : "the fires were not put out") +
               " (" + std::to_string(heli->counterOfProgress) + " pieces, " +
               std::to_string(heli->PercentageProgress) + " %, at " +
               std::to_string(flight.position().x) + " " + std::to_string(flight.position().y) +
               " " + std::to_string(flight.position().z) + ")");
        flight.letGo();
        return false;
    }
    // Down to the landing point once the objective is read.
    hands_.waitUntil([&] { return !held(logic); }, 10.0f);
    // Read after the work, and required to be active, since an inactive landing point cannot be
    // used as the next destination.
    GameObject* landing = heli->lastDrive;
    if (!landing || !landing->activeInHierarchy()) {
        giveUp("no landing point after the work");
        flight.letGo();
        return false;
    }
    const Vec3 l = landing->transform().position();
    // First over the point at working height, then straight down, so the drone does not come in
    // low across the scene.
    flight.flyTo(Vec3{l.x, 0, l.z}, workHeight, 2.0f, true, 60.0f,
                 [&] { return logic.onceTimeComp; });
    // The height aimed at is never below 1 m: a landing point at 0.3 gives 1, one at 2 gives 2.
    // The radius is tighter than on the way here, because the drone has to come down on the spot.
    flight.flyTo(Vec3{l.x, 0, l.z}, std::max(1.0f, l.y), 0.5f, true, 20.0f,
                 [&] { return logic.onceTimeComp; });
    flight.letGo();
    // Neither landing flight is checked; the level's own outcome within 5 seconds decides.
    return waitForOutcome(logic, 5.0f);
}

}  // namespace lv
