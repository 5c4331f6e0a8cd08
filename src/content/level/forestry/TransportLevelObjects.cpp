/*
 * Lays out a straight drive along z, from a truck at the origin to a finish volume at the road's
 * end. The truck is built first, since the lights attach to it or follow it. Cones are physical
 * bodies, while check points, fuel, coins and the finish are triggers told apart by their tags.
 * The night flag adds the truck's spot lights and sets the brightness of the following light.
 */
#include "content/level/forestry/TransportLevelObjects.h"

#include <string>

#include "content/garage/VehicleModels.h"
#include "content/level/forestry/ForestryPieces.h"
#include "content/scenery/FarmScenery.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "fieldwork/LoadRestart.h"
#include "fieldwork/TransportTruck.h"
#include "fieldwork/WithtractorTransfom.h"
#include "level/GameLogic.h"
#include "platform/vehicle/VehicleController.h"

namespace lv {

namespace {

using forestry::shape;
using forestry::volume;

// Also the z of the finish volume; cones, check points and pickups have fixed distances and do not
// stretch with it.
constexpr float kRoadLength = 120.0f;
constexpr Color kTruck{0.15f, 0.35f, 0.7f, 1.0f};
constexpr Color kCone{1.0f, 0.45f, 0.0f, 1.0f};
constexpr Color kFinish{0.1f, 0.8f, 0.2f, 1.0f};
constexpr Color kPickup{1.0f, 0.85f, 0.1f, 1.0f};

GameObject& truck(Scene& scene, GameLogic& logic) {
    GameObject& t = scene.createObject("Truck");
    t.setTag("Player");
    t.transform().setPosition(Vec3{0.0f, 1.3f, 0.0f});
    t.addComponent<BoxCollider>().size = Vec3{2.5f, 2.5f, 7.0f};
    t.addComponent<Rigidbody>().mass = 6000.0f;
    VehicleController& vehicle = t.addComponent<VehicleController>();
    vehicle.applyPreset(VehicleKind::Truck);
    vehicle.isPlayerVehicle = true;
    t.addComponent<TransportTruck>().gamemangager = &logic;
    // Looked up once, here, so the effect object must be in the scene before the truck is built.
    t.addComponent<LoadRestart>().EffectPArticle = scene.find("PickupEffect", true);
    // The offset of -1.3 cancels the truck's own height and puts the model's origin on the ground.
    VehicleModels::truck(scene, t, kTruck, "load.logs", Vec3{0.0f, -1.3f, 0.0f});
    t.setActive(false);
    // Overwrites the existing entries in place, so whichever index is picked gives this truck.
    for (GameObject*& v : logic.AllTractor) v = &t;
    return t;
}

void road(Scene& scene) {
    GameObject& parent = scene.createObject("Road");
    // Centred at 60 with a length of 140, so it runs from -10 to 130, 10 beyond the start and the
    // finish.
    shape(scene, "Asphalt", &parent, MeshKind::Box, Vec3{0.0f, 0.01f, kRoadLength / 2.0f},
          Vec3{10.0f, 0.02f, kRoadLength + 20.0f}, Color::gray());
    // Cones on both sides that a careless driver knocks over (no "Barrier" tag: a barrier
    // stops the vehicle dead).
    for (int i = 0; i < 8; ++i) {
        // The asphalt reaches 5 to either side, so cones at 6 stand just off it. The rows run from
        // z 15 to 15 + 13 * 7 = 106, short of the finish.
        for (float side : {-6.0f, 6.0f}) {
            GameObject& cone = shape(scene, "Cone", &parent, MeshKind::Cone,
                                     Vec3{side, 0.5f, 15.0f + 13.0f * static_cast<float>(i)},
                                     Vec3{0.6f, 1.0f, 0.6f}, kCone);
            // Drawn as a road cone; the primitive's size stays the cone's collider.
            cone.getComponent<MeshRenderer>()->meshName = "roadcone";
            cone.addComponent<BoxCollider>();
            cone.addComponent<Rigidbody>().mass = 5.0f;
        }
    }
    int n = 0;
    for (float z : {40.0f, 80.0f}) {
        // Named "1" and "2" in driving order. The box is as wide as the asphalt, so a truck that
        // stays on the road cannot pass beside it.
        GameObject& point = volume(scene, std::to_string(++n), &parent, Vec3{0.0f, 1.5f, z},
                                   Vec3{10.0f, 3.0f, 1.0f});
        point.setTag("CheckPoint");
    }
    GameObject& fuel =
        volume(scene, "FuelCan", &parent, Vec3{2.0f, 1.0f, 60.0f}, Vec3{1.5f, 2.0f, 1.5f});
    fuel.setTag("fUEL");
    FarmScenery::model(scene, &fuel, "FuelCanLook", "jerrycan", Vec3{0.0f, -0.4f, 0.0f},
                       Color{0.8f, 0.1f, 0.1f, 1.0f});
    for (int i = 0; i < 3; ++i) {
        // Coins lie at z 25, 55 and 85 on the left, with the fuel can on the right at 60.
        GameObject& coin = volume(scene, "Coin" + std::to_string(i + 1), &parent,
                                  Vec3{-2.0f, 1.0f, 25.0f + 30.0f * static_cast<float>(i)},
                                  Vec3{1.5f, 2.0f, 1.5f});
        coin.setTag("coins");
        FarmScenery::model(scene, &coin, "CoinLook", "coin", Vec3{}, kPickup);
    }
    GameObject& finish =
        volume(scene, "lastdrive", nullptr, Vec3{0.0f, 1.5f, kRoadLength}, Vec3{8.0f, 3.0f, 8.0f});
    finish.setTag("lastdrive");
    // Stands at 4.5, just outside the volume's half width of 4, and is lowered by 1.5 from the
    // volume's centre to the ground.
    FarmScenery::model(scene, &finish, "FinishFlag", "flag", Vec3{4.5f, -1.5f, 0.0f}, kFinish);
}

// Two headlights on the cab's front, dipped a little, so the road ahead reads at night, and two
// working lights on the cab roof that light the verges.
void headlights(Scene& scene, GameObject& truck) {
    // The sign sets both the side and the turn, so each lamp points outwards: the one at x -0.9
    // turns by -35 degrees and the one at 0.9 by 35.
    for (float side : {-1.0f, 1.0f}) {
        GameObject& lamp = scene.createObject("WorkLight", &truck);
        lamp.transform().setLocalPosition(Vec3{side * 0.9f, 1.8f, 3.2f});
        lamp.transform().setLocalEulerAngles(Vec3{30.0f, side * 35.0f, 0.0f});
        Light& l = lamp.addComponent<Light>();
        l.lightType = LightType::Spot;
        l.color = Color{1.0f, 0.9f, 0.7f, 1.0f};
        l.range = 22.0f;
        l.spotAngle = 80.0f;
        l.intensity = 1.2f;
        l.shadows = false;
    }
    for (float side : {-0.9f, 0.9f}) {
        GameObject& lamp = scene.createObject("Headlight", &truck);
        lamp.transform().setLocalPosition(Vec3{side, -0.3f, 3.6f});
        // The lamp sits 1.3 - 0.3 = 1.0 above the ground, so on level road a dip of 8 degrees
        // brings the middle of the beam down about 7 ahead of it.
        lamp.transform().setLocalEulerAngles(Vec3{8.0f, 0.0f, 0.0f});
        Light& l = lamp.addComponent<Light>();
        l.lightType = LightType::Spot;
        l.color = Color{1.0f, 0.95f, 0.8f, 1.0f};
        l.range = 45.0f;
        l.spotAngle = 60.0f;
        l.intensity = 2.0f;
        l.shadows = false;
    }
}

// Makes a root object, not a child of the truck, so it stays active while the truck is inactive
// and depends on its component for following.
void follower(Scene& scene, GameObject& vehicle, bool night) {
    GameObject& light = scene.createObject("TruckLight");
    light.addComponent<WithtractorTransfom>().Tractor = &vehicle;
    Light& lamp = light.addComponent<Light>();
    lamp.lightType = LightType::Point;
    lamp.range = 25.0f;
    // By day the light still exists but gives nothing, so the scene has the same object in both
    // cases.
    lamp.intensity = night ? 1.5f : 0.0f;
    lamp.shadows = false;
}

}  // namespace

void addTransportObjects(Scene& scene, GameLogic& logic, bool night) {
    GameObject& t = truck(scene, logic);
    if (night) headlights(scene, t);
    road(scene);
    follower(scene, t, night);
}

}  // namespace lv
