#include "content/garage/VehicleModels.h"

#include <cmath>
#include <memory>

#include "content/garage/GarageVehicles.h"
#include "engine/core/Scene.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace lv {

namespace {

const Color kTyre{0.08f, 0.08f, 0.08f, 1.0f};
const Color kGlass{0.55f, 0.75f, 0.85f, 0.6f};
const Color kSteel{0.55f, 0.56f, 0.58f, 1.0f};
const Color kRim{0.85f, 0.75f, 0.20f, 1.0f};

GameObject& part(Scene& scene, GameObject& parent, const std::string& name, MeshKind mesh,
                 Vec3 position, Vec3 scale, Color color, Vec3 euler = Vec3{0, 0, 0}) {
    GameObject& o = scene.createObject(name, &parent);
    o.transform().setLocalPosition(position);
    o.transform().setLocalEulerAngles(euler);
    o.transform().setLocalScale(scale);
    auto& r = o.addComponent<MeshRenderer>();
    r.mesh = mesh;
    r.sharedMaterial = std::make_shared<Material>(name, color);
    return o;
}

Color darker(Color c, float f) {
    return Color{c.r * f, c.g * f, c.b * f, c.a};
}

// A wheel: a cylinder turned onto the x axis, with a rim.
void wheel(Scene& scene, GameObject& parent, const std::string& name, Vec3 at, float diameter,
           float width) {
    GameObject& tyre = part(scene, parent, name, MeshKind::Cylinder, at,
                            Vec3{diameter, width * 0.5f, diameter}, kTyre, Vec3{0, 0, 90});
    part(scene, tyre, name + "Rim", MeshKind::Cylinder, Vec3{0, 0, 0}, Vec3{0.55f, 1.05f, 0.55f},
         kRim);
}

}  // namespace

VehicleModels::Tractor VehicleModels::tractor(Scene& scene, GameObject* parent,
                                              const GarageVehicle& v, const std::string& name) {
    GameObject& root = scene.createObject(name, parent);
    // Bigger machines further up the range.
    const float s = 1.0f + 0.08f * static_cast<float>(v.number / 2);
    GameObject& body = scene.createObject(name + "Body", &root);
    body.transform().setLocalScale(Vec3{s, s, s});

    part(scene, body, "Chassis", MeshKind::Box, Vec3{0, 0.9f, 0.1f}, Vec3{1.2f, 0.5f, 3.4f},
         darker(v.color, 0.6f));
    part(scene, body, "Hood", MeshKind::Box, Vec3{0, 1.35f, 0.9f}, Vec3{1.1f, 0.8f, 1.9f}, v.color);
    part(scene, body, "Grille", MeshKind::Box, Vec3{0, 1.3f, 1.86f}, Vec3{0.9f, 0.6f, 0.05f},
         kSteel);
    part(scene, body, "Cab", MeshKind::Box, Vec3{0, 2.3f, -0.7f}, Vec3{1.5f, 1.4f, 1.5f}, kGlass);
    part(scene, body, "Roof", MeshKind::Box, Vec3{0, 3.05f, -0.7f}, Vec3{1.65f, 0.12f, 1.65f},
         v.color);
    part(scene, body, "Seat", MeshKind::Box, Vec3{0, 1.85f, -0.9f}, Vec3{0.6f, 0.5f, 0.5f},
         darker(v.color, 0.4f));
    part(scene, body, "Fender_L", MeshKind::Box, Vec3{-1.0f, 1.75f, -0.9f}, Vec3{0.7f, 0.12f, 1.9f},
         v.color);
    part(scene, body, "Fender_R", MeshKind::Box, Vec3{1.0f, 1.75f, -0.9f}, Vec3{0.7f, 0.12f, 1.9f},
         v.color);
    wheel(scene, body, "RearWheel_L", Vec3{-1.0f, 0.85f, -0.9f}, 1.7f, 0.6f);
    wheel(scene, body, "RearWheel_R", Vec3{1.0f, 0.85f, -0.9f}, 1.7f, 0.6f);
    wheel(scene, body, "FrontWheel_L", Vec3{-0.85f, 0.5f, 1.3f}, 1.0f, 0.4f);
    wheel(scene, body, "FrontWheel_R", Vec3{0.85f, 0.5f, 1.3f}, 1.0f, 0.4f);
    part(scene, body, "Headlight_L", MeshKind::Sphere, Vec3{-0.4f, 1.55f, 1.88f},
         Vec3{0.2f, 0.2f, 0.08f}, Color{1.0f, 0.95f, 0.7f, 1.0f});
    part(scene, body, "Headlight_R", MeshKind::Sphere, Vec3{0.4f, 1.55f, 1.88f},
         Vec3{0.2f, 0.2f, 0.08f}, Color{1.0f, 0.95f, 0.7f, 1.0f});
    GameObject& pipe = part(scene, body, "Exhaust", MeshKind::Cylinder, Vec3{0.45f, 2.3f, 1.2f},
                            Vec3{0.12f, 0.55f, 0.12f}, kSteel);

    GameObject& smoke = scene.createObject(name + "Smoke", &body);
    smoke.transform().setLocalPosition(pipe.transform().localPosition() + Vec3{0, 0.6f, 0});
    smoke.transform().setLocalEulerAngles(Vec3{-90, 0, 0});
    auto& ps = smoke.addComponent<ParticleSystem>();
    ps.kind = ParticleKind::Smoke;
    ps.startColor = Color{0.25f, 0.25f, 0.25f, 0.6f};
    ps.startSize = 0.35f;
    ps.startSpeed = 1.2f;
    ps.startLifetime = 1.6f;
    ps.emissionRate = 14.0f;
    ps.maxParticles = 60;
    smoke.setActive(false);
    return Tractor{&root, &smoke};
}

GameObject& VehicleModels::drone(Scene& scene, GameObject* parent, const GarageVehicle& v,
                                 const std::string& name) {
    GameObject& root = scene.createObject(name, parent);
    GameObject& body = scene.createObject(name + "Body", &root);
    body.transform().setLocalPosition(Vec3{0, 0.9f, 0});
    const int rotors = std::max(1, v.rotors);
    // Larger frames carry more rotors.
    const float radius = 1.0f + 0.08f * static_cast<float>(rotors);

    part(scene, body, "Hub", MeshKind::Box, Vec3{0, 0.35f, 0}, Vec3{0.9f, 0.3f, 0.9f}, v.color);
    part(scene, body, "Canopy", MeshKind::Sphere, Vec3{0, 0.55f, 0.1f}, Vec3{0.6f, 0.3f, 0.7f},
         kGlass);
    part(scene, body, "Tank", MeshKind::Cylinder, Vec3{0, 0.0f, 0}, Vec3{0.55f, 0.22f, 0.55f},
         Color{0.95f, 0.95f, 0.9f, 1.0f});
    part(scene, body, "Skid_L", MeshKind::Box, Vec3{-0.45f, -0.35f, 0}, Vec3{0.06f, 0.06f, 1.3f},
         kSteel);
    part(scene, body, "Skid_R", MeshKind::Box, Vec3{0.45f, -0.35f, 0}, Vec3{0.06f, 0.06f, 1.3f},
         kSteel);
    part(scene, body, "Nozzles", MeshKind::Box, Vec3{0, -0.25f, 0}, Vec3{1.8f, 0.04f, 0.06f},
         kSteel);
    for (int i = 0; i < rotors; ++i) {
        const float angle = 360.0f * static_cast<float>(i) / static_cast<float>(rotors) +
                            180.0f / static_cast<float>(rotors);
        const float rad = angle * Mathf::Deg2Rad;
        const Vec3 tip{std::sin(rad) * radius, 0.4f, std::cos(rad) * radius};
        const std::string n = "Rotor" + std::to_string(i + 1);
        part(scene, body, n + "Arm", MeshKind::Box, tip * 0.5f + Vec3{0, 0.2f, 0},
             Vec3{0.08f, 0.06f, radius}, darker(v.color, 0.5f), Vec3{0, angle, 0});
        part(scene, body, n + "Motor", MeshKind::Cylinder, tip, Vec3{0.16f, 0.1f, 0.16f}, kSteel);
        part(scene, body, n + "Blades", MeshKind::Cylinder, tip + Vec3{0, 0.12f, 0},
             Vec3{0.75f, 0.01f, 0.75f}, Color{0.15f, 0.15f, 0.15f, 0.5f});
    }
    return root;
}

GameObject& VehicleModels::model(Scene& scene, GameObject* parent, const GarageVehicle& v,
                                 const std::string& name) {
    if (v.drone) return drone(scene, parent, v, name);
    return *tractor(scene, parent, v, name).root;
}

}  // namespace lv
