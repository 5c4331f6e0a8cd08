/*
 * Assembles the farm behind the menu as one tree of objects. buildMenuBackdrop makes a root, then
 * hangs the camera, sun, ground, tractor, barn and scenery under it, so the returned root stands
 * for the whole set. Plain meshes go through the local shape helper, while detailed pieces come
 * from the DistantLand, VehicleModels and FarmScenery builders. Nothing is remembered between
 * calls, so a second call builds a second set.
 */
#include "content/menus/MenuBackdrop.h"

#include <memory>

#include "content/garage/GarageVehicles.h"
#include "content/garage/VehicleModels.h"
#include "content/scenery/DistantLand.h"
#include "content/scenery/FarmScenery.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace lv {

namespace {

// Each call makes a fresh Material, so a caller may change the returned object's sharedMaterial,
// as the furrows do, without altering another shape.
GameObject& shape(Scene& scene, GameObject& parent, const char* name, MeshKind kind, Vec3 position,
                  Vec3 scale, Color color) {
    GameObject& o = scene.createObject(name, &parent);
    o.transform().setLocalPosition(position);
    o.transform().setLocalScale(scale);
    auto& r = o.addComponent<MeshRenderer>();
    r.mesh = kind;
    r.sharedMaterial = std::make_shared<Material>(name, color);
    return o;
}

}  // namespace

GameObject& buildMenuBackdrop(Scene& scene) {
    GameObject& root = scene.createObject("Environmnet");
    GameObject& cam = scene.createObject("MenuCamera", &root);
    cam.setTag("MainCamera");
    // From 3 units up and pitched 12 degrees, the centre of the view meets the ground about 3 /
    // tan 12 = 14 units ahead, near z = 5. Moving the camera means checking the placing of the
    // pieces below.
    cam.transform().setLocalPosition({0.0f, 3.0f, -9.0f});
    cam.transform().setLocalEulerAngles({12.0f, 0.0f, 0.0f});
    cam.addComponent<Camera>().fieldOfView = 50.0f;
    GameObject& sun = scene.createObject("Sun", &root);
    sun.transform().setLocalEulerAngles({50.0f, -30.0f, 0.0f});
    sun.addComponent<Light>().intensity = 1.1f;

    // Grass to the hills on the horizon, and a ploughed strip by the barn.
    DistantLand::hills(scene, &root, "Field", {0.0f, 0.0f, 0.0f}, 40.0f, 45.0f);
    // Raised 0.01 above the field's height of 0, so the two flat surfaces don't flicker through
    // each other.
    shape(scene, root, "Furrows", MeshKind::Plane, {6.0f, 0.01f, 8.0f}, {10.0f, 1.0f, 14.0f},
          Color::white())
        .getComponent<MeshRenderer>()
        ->sharedMaterial->mainTexture = "textures/furrow";
    GameObject& tractor = scene.createObject("Tractor", &root);
    tractor.transform().setLocalPosition({-1.5f, 0.0f, 2.0f});
    tractor.transform().setLocalEulerAngles({0.0f, 35.0f, 0.0f});
    GarageVehicle look;
    look.color = {0.80f, 0.15f, 0.12f, 1.0f};
    VehicleModels::tractor(scene, &tractor, look, "TractorModel");
    FarmScenery::model(scene, &root, "Barn", "barn", {9.0f, 0.0f, 16.0f},
                       {0.62f, 0.16f, 0.12f, 1.0f}, {0.0f, -20.0f, 0.0f}, {0.5f, 0.55f, 0.4f});

    // The farm lives while the menu is up: trees behind, a turning windmill, cattle by the
    // fence, birds over the field and clouds drifting past.
    FarmScenery::treeRow(scene, root, {-28.0f, 0.0f, 26.0f}, {28.0f, 0.0f, 26.0f}, 5.0f,
                         {0.22f, 0.48f, 0.20f, 1.0f});
    FarmScenery::windmill(scene, root, {-13.0f, 0.0f, 20.0f});
    FarmScenery::fence(scene, root, {-14.0f, 0.0f, 6.0f}, {-4.0f, 0.0f, 6.0f});
    // Both points given for each cow lie between z = 9 and z = 14, beyond the fence at z = 6, so
    // the camera sees the cattle behind it.
    FarmScenery::cow(scene, root, "Cow1", {-12.0f, 0.0f, 9.0f}, {-6.0f, 0.0f, 11.0f},
                     {0.35f, 0.24f, 0.18f, 1.0f});
    FarmScenery::cow(scene, root, "Cow2", {-7.0f, 0.0f, 14.0f}, {-13.0f, 0.0f, 13.0f},
                     {0.92f, 0.90f, 0.86f, 1.0f});
    FarmScenery::birds(scene, root, {2.0f, 0.0f, 18.0f}, 12.0f, 6.0f, 4);
    // Just over the tree tops, where the camera sees sky between them and the title bar.
    FarmScenery::clouds(scene, root, {-260.0f, 0.0f, 170.0f}, 520.0f, 200.0f, 38.0f, 8, 0.012f);
    return root;
}

}  // namespace lv
