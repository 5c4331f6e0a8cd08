#include "content/level/tutorial/GuideArrows.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/level/LevelSceneSetup.h"
#include "content/level/fieldwork/LayoutKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "fieldwork/HarvesterTest.h"
#include "fieldwork/combinerScript.h"
#include "flight/HeliController.h"
#include "level/GameLogic.h"
#include "tutorial/LookAtGuide.h"

namespace lv {

namespace {

constexpr float kWaypointHeight = 30.0f;  // tall enough for an arrow over a flying drone

struct Waypoint {
    Vec3 at;
    Vec3 size;
};

// Each waypoint is named by its index and tagged "target"; only the first is shown at start.
std::vector<GameObject*> waypoints(Scene& scene, const std::vector<Waypoint>& list) {
    GameObject& parent = scene.createObject("GuideWaypoints");
    std::vector<GameObject*> points;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Waypoint& w = list[i];
        GameObject& p = LayoutKit::volume(
            scene, std::to_string(i), &parent, Vec3{w.at.x, kWaypointHeight / 2.0f, w.at.z},
            Vec3{w.size.x, kWaypointHeight, w.size.z}, LookAtGuide::waypointTag);
        p.setActive(i == 0);
        points.push_back(&p);
    }
    return points;
}

LookAtGuide& guide(GameObject& arrow, const std::vector<GameObject*>& points,
                   std::vector<int> stops) {
    SphereCollider& sensor = arrow.addComponent<SphereCollider>();
    sensor.isTrigger = true;
    sensor.radius = 1.0f;
    LookAtGuide& g = arrow.addComponent<LookAtGuide>();
    g.AllPoints = points;
    g.toStopPoint = std::move(stops);
    return g;
}

// The arrow turns its forward axis to the waypoint, so the cone's tip is laid along it.
GameObject& arrowOver(Scene& scene, GameObject& vehicle) {
    GameObject& arrow = LayoutKit::object(scene, "GuideArrow", &vehicle, {0, 3.2f, 0});
    GameObject& tip = LayoutKit::object(scene, "GuideArrowTip", &arrow, {});
    tip.transform().setLocalEulerAngles({90, 0, 0});
    tip.transform().setLocalScale({0.35f, 0.9f, 0.35f});
    MeshRenderer& look = tip.addComponent<MeshRenderer>();
    look.mesh = MeshKind::Cone;
    look.sharedMaterial = std::make_shared<Material>("GuideArrow", Color{1, 0.2f, 0.2f, 1});
    return arrow;
}

// The field work's own arrow, standing in the open, gives way to one over each machine.
void retirePlaceholder(Scene& scene) {
    if (GameObject* placeholder = scene.find("GuideArrow", true);
        placeholder && !placeholder->parent()) {
        placeholder->setActive(false);
    }
}

Vec3 placeOf(Scene& scene, const char* name, Vec3 fallback) {
    if (GameObject* o = scene.find(name, true)) return o->transform().position();
    Log::warn(std::string("guide arrow: no ") + name +
              " in this level; its waypoint stands in the open");
    return fallback;
}

// Attach zone (waits for the attach), field entrance, the whole field (waits for the field),
// detach zone (waits for the detach), last destination (the fourth wait: it stays there).
void cultivation(Scene& scene, GameLogic& logic) {
    const Vec3 stand =
        logic.SceneObjToAttach ? logic.SceneObjToAttach->transform().position() : Vec3{0, 0, 14};
    const Vec3 entrance = placeOf(scene, "fieldindication", {0, 0, 27});
    const Vec3 field = logic.fieldMeshRendrer
                           ? logic.fieldMeshRendrer->gameObject().transform().position()
                           : Vec3{0, 0, 40};
    const Vec3 detach = logic.SceneObjToDEAttach ? logic.SceneObjToDEAttach->transform().position()
                                                 : Vec3{22, 0, 40};
    const Vec3 last = logic.LastDes ? logic.LastDes->transform().position() : Vec3{22, 0, 10};
    const auto points = waypoints(scene, {{stand, {8, 0, 10}},
                                          {entrance, {20, 0, 4}},
                                          {field, {20, 0, 20}},
                                          {detach, {8, 0, 8}},
                                          {last, {8, 0, 8}}});
    retirePlaceholder(scene);
    for (GameObject* tractor : logic.AllTractor) {
        if (!tractor) continue;
        LookAtGuide& g = guide(arrowOver(scene, *tractor), points, {0, 2, 3, 4});
        if (combinerScript* c = tractor->getComponentInChildren<combinerScript>(true))
            c->ArrowguideScript = &g;
    }
}

void drone(Scene& scene, GameLogic& logic, const LevelSceneSetup& setup) {
    HeliController* heli = scene.findObjectOfType<HeliController>(true);
    if (!heli || !heli->LookAtScript) {
        Log::warn("guide arrow: drone level " + setup.name + " has no helicopter arrow");
        return;
    }
    const bool fires = scene.find("fire1", true) != nullptr;
    Waypoint work{{0, 0, 30}, {34, 0, 26}};
    if (!fires) {
        work.at = placeOf(scene, "fieldindication", work.at);
    } else {
        // Over fires the work waypoint spans all three, wherever the level put them: the last
        // fire out, whichever it is, sends the arrow on to the landing pad.
        Vec3 low{1e9f, 0, 1e9f};
        Vec3 high{-1e9f, 0, -1e9f};
        for (const char* name : {"fire1", "fire2", "fire3"}) {
            const Vec3 at = placeOf(scene, name, {0, 0, 45});
            low = Vec3{std::min(low.x, at.x), 0, std::min(low.z, at.z)};
            high = Vec3{std::max(high.x, at.x), 0, std::max(high.z, at.z)};
        }
        constexpr float kMargin = 12.0f;
        work = {(low + high) * 0.5f, {high.x - low.x + kMargin, 0, high.z - low.z + kMargin}};
    }
    const Vec3 landing = heli->lastDrive ? heli->lastDrive->transform().position() : Vec3{0, 0, 70};
    const auto points = waypoints(scene, {work, {landing, {8, 0, 8}}});
    LookAtGuide& g = guide(*heli->LookAtScript, points, {0, -1, -1, -1});
    g.IsItHelil = true;
    (void)logic;
}

void byVehicle(Scene& scene, GameLogic& logic, const LevelSceneSetup& setup) {
    std::vector<Waypoint> list;
    std::vector<int> stops{-1, -1, -1, -1};
    const bool harvest = scene.find("Truckotruck", true) != nullptr;
    if (harvest) {
        // Field entrance, the crop (waits for the harvest), the truck (waits for the unloading),
        // the last destination.
        list = {{placeOf(scene, "fieldindication", {0, 0, 20}), {20, 0, 4}},
                {placeOf(scene, "Filedzameen", {0, 0, 40}), {30, 0, 30}},
                {placeOf(scene, "Truckotruck", {20, 0, 20}), {10, 0, 12}},
                {placeOf(scene, "lastdrive", {30, 0, 0}), {8, 0, 8}}};
        stops = {1, 2, -1, -1};
    } else {
        if (GameObject* area = scene.find("treeArea", true))
            list.push_back({area->transform().position(), {24, 0, 24}});
        if (GameObject* last = scene.find("lastdrive", true))
            list.push_back({last->transform().position(), {8, 0, 8}});
    }
    if (list.empty()) {
        Log::warn("guide arrow: level " + setup.name + " has nothing to point at");
        return;
    }
    const auto points = waypoints(scene, list);
    if (harvest) retirePlaceholder(scene);
    std::vector<GameObject*> seen;
    for (GameObject* vehicle : logic.AllTractor) {
        if (!vehicle || std::find(seen.begin(), seen.end(), vehicle) != seen.end()) continue;
        seen.push_back(vehicle);
        GameObject& arrow = arrowOver(scene, *vehicle);
        LookAtGuide& g = guide(arrow, points, stops);
        g.IsItHarvest = harvest;
        // The harvester shows and hides the arrow over itself: only its look, so that the arrow
        // still notices the waypoints it is carried through while hidden and points on to the
        // truck once the crop is in.
        if (HarvesterTest* h = vehicle->getComponentInChildren<HarvesterTest>(true)) {
            GameObject* tip = arrow.findChild("GuideArrowTip");
            h->GuideArrow = tip ? tip : &arrow;
        }
        g.transportlevel = !harvest;
    }
}

}  // namespace

void GuideArrows::build(Scene& scene, GameLogic& logic, const LevelSceneSetup& setup) {
    if (setup.work == LevelSceneSetup::Work::Drone) {
        drone(scene, logic, setup);
    } else if (setup.name == "1" || setup.name == "2" || setup.name == "3") {
        cultivation(scene, logic);
    } else {
        byVehicle(scene, logic, setup);
    }
}

}  // namespace lv
