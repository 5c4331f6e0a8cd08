/*
 * Assembles the vehicles from named meshes: a root object per machine, painted body parts below
 * it, and wheels or rotors as parts of their own so that they can turn. The builders share two
 * helpers, one for a painted part and one for a wheel with its WheelSpin. Positions are local to
 * the parent, so a finished model can be moved, turned or hung under another object by its root.
 */
#include "content/garage/VehicleModels.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "content/garage/GarageVehicles.h"
#include "engine/core/Scene.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "scenery/WheelSpin.h"

namespace lv {

namespace {

// A part drawn with a model of the client's geometry kit, painted `color`.
GameObject& modelPart(Scene& scene, GameObject& parent, const std::string& name,
                      const std::string& mesh, Vec3 position, Color color,
                      Vec3 euler = Vec3{0, 0, 0}) {
    GameObject& o = scene.createObject(name, &parent);
    o.transform().setLocalPosition(position);
    o.transform().setLocalEulerAngles(euler);
    auto& r = o.addComponent<MeshRenderer>();
    r.meshName = mesh;
    // A new material per part keeps a later change of colour from spreading to other parts or
    // vehicles.
    r.sharedMaterial = std::make_shared<Material>(name, color);
    return o;
}

// A wheel on its hub that turns as `machine` rolls; front wheels also steer.
GameObject& wheel(Scene& scene, GameObject& parent, GameObject& machine, const std::string& name,
                  const char* mesh, Vec3 hub, float radius, bool steers) {
    GameObject& w = modelPart(scene, parent, name, mesh, hub, Color::white());
    WheelSpin& spin = w.addComponent<WheelSpin>();
    // The spin follows this object's movement, so it has to be the one that really travels, not a
    // part fixed within it.
    spin.machine = &machine;
    spin.radius = radius;
    spin.steers = steers;
    return w;
}

}  // namespace

// Returns the exhaust smoke beside the root, because the caller has to switch it on.
VehicleModels::Tractor VehicleModels::tractor(Scene& scene, GameObject* parent,
                                              const GarageVehicle& v, const std::string& name) {
    GameObject& root = scene.createObject(name, parent);
    // Bigger machines further up the range.
    const float s = 1.0f + 0.08f * static_cast<float>(v.number / 2);
    // The size sits on the body, which leaves the root at scale 1. The number is halved as an
    // integer: tractor 0 gets s = 1.0 and tractor 10 gets 1 + 0.08 * 5 = 1.4.
    GameObject& body = scene.createObject(name + "Body", &root);
    body.transform().setLocalScale(Vec3{s, s, s});
    modelPart(scene, body, "TractorBody", "tractor.body", Vec3{}, v.color);
    // With a parent, the model rides along on it and the parent is what rolls; without one, the
    // root itself does.
    GameObject& machine = parent ? *parent : root;
    // Hub and mesh grow with the body's scale, but WheelSpin gets a bare number, so the radius is
    // multiplied here: at s = 1.4 it is 1.19. Hub height equals the radius, which keeps the wheel
    // on the ground at every size.
    wheel(scene, body, machine, "RearWheel_L", "wheel.tractor.rear", Vec3{-1.0f, 0.85f, -0.9f},
          0.85f * s, false);
    wheel(scene, body, machine, "RearWheel_R", "wheel.tractor.rear", Vec3{1.0f, 0.85f, -0.9f},
          0.85f * s, false);
    wheel(scene, body, machine, "FrontWheel_L", "wheel.tractor.front", Vec3{-0.85f, 0.5f, 1.3f},
          0.5f * s, true);
    wheel(scene, body, machine, "FrontWheel_R", "wheel.tractor.front", Vec3{0.85f, 0.5f, 1.3f},
          0.5f * s, true);

    GameObject& smoke = scene.createObject(name + "Smoke", &body);
    smoke.transform().setLocalPosition(Vec3{0.38f, 2.7f, 1.45f});
    // Turns the forward direction straight up, so that the smoke rises.
    smoke.transform().setLocalEulerAngles(Vec3{-90, 0, 0});
    auto& ps = smoke.addComponent<ParticleSystem>();
    ps.kind = ParticleKind::Smoke;
    ps.startColor = Color{0.25f, 0.25f, 0.25f, 0.6f};
    ps.startSize = 0.35f;
    ps.startSpeed = 1.2f;
    ps.startLifetime = 1.6f;
    ps.emissionRate = 14.0f;
    // At 14 a second and 1.6 seconds of life about 22 puffs exist at once, so this limit is not
    // reached.
    ps.maxParticles = 60;
    smoke.setActive(false);
    return Tractor{&root, &smoke};
}

GameObject& VehicleModels::drone(Scene& scene, GameObject* parent, const GarageVehicle& v,
                                 const std::string& name) {
    GameObject& root = scene.createObject(name, parent);
    // At least one rotor, as the count divides the circle below, and at most 24. The frame's mesh
    // name uses this limited count too, so frame and rotors agree.
    const int rotors = std::clamp(v.rotors, 1, 24);
    // Larger frames carry more rotors; the rotors come first, as the flight code spins the
    // children of the model's first child.
    const float radius = 1.0f + 0.08f * static_cast<float>(rotors);
    GameObject& spinning = scene.createObject("Rotors", &root);
    spinning.transform().setLocalPosition(Vec3{0, 0.9f, 0});
    for (int i = 0; i < rotors; ++i) {
        // The half step puts no rotor straight ahead: four rotors stand at 45, 135, 225 and 315
        // degrees, at a radius of 1.32.
        const float angle =
            2.0f * Mathf::PI * (static_cast<float>(i) + 0.5f) / static_cast<float>(rotors);
        const Vec3 tip{std::sin(angle) * radius, 0.52f, std::cos(angle) * radius};
        // Another 37 degrees per rotor keeps the blades from standing parallel.
        GameObject& r = modelPart(scene, spinning, "Rotor" + std::to_string(i + 1), "drone.rotor",
                                  tip, Color::white(), Vec3{0, 37.0f * static_cast<float>(i), 0});
        // Neighbours turn opposite ways, as on a real multicopter.
        if (i % 2) r.transform().setLocalScale(Vec3{-1, 1, 1});
    }
    // Made after the rotors so that they remain the first child, and raised by the same 0.9 so
    // that the arms meet them.
    GameObject& body = scene.createObject(name + "Body", &root);
    body.transform().setLocalPosition(Vec3{0, 0.9f, 0});
    modelPart(scene, body, "DroneFrame", "drone.frame." + std::to_string(rotors), Vec3{}, v.color);
    return root;
}

// The wheels follow `parent`, since the model's root keeps a fixed place within it.
GameObject* VehicleModels::truck(Scene& scene, GameObject& parent, Color paint,
                                 const std::string& load, Vec3 rootAt) {
    GameObject& root = scene.createObject("TruckModel", &parent);
    root.transform().setLocalPosition(rootAt);
    modelPart(scene, root, "TruckCab", "truck.cab", Vec3{}, paint);
    modelPart(scene, root, "TruckBed", "truck.bed", Vec3{}, Color{0.85f, 0.85f, 0.82f, 1});
    // One front axle and two at the back; the sign of z lets the front pair alone steer.
    for (float z : {2.3f, -1.6f, -2.9f}) {
        for (float x : {-1.1f, 1.1f}) {
            wheel(scene, root, parent, "TruckWheel", "wheel.truck", Vec3{x, 0.52f, z}, 0.52f,
                  z > 0.0f);
        }
    }
    if (load.empty()) return nullptr;
    return &modelPart(scene, root, "TruckLoad", load, Vec3{0, 1.55f, -1.2f}, Color::white());
}

void VehicleModels::combine(Scene& scene, GameObject& parent, Color paint, Vec3 rootAt) {
    GameObject& root = scene.createObject("CombineModel", &parent);
    root.transform().setLocalPosition(rootAt);
    modelPart(scene, root, "CombineBody", "combine.body", Vec3{}, paint);
    for (float x : {-1.6f, 1.6f}) {
        wheel(scene, root, parent, "FrontWheel", "wheel.combine.front", Vec3{x, 0.8f, 1.2f}, 0.8f,
              false);
        // The combine steers with its rear axle.
        GameObject& rear = wheel(scene, root, parent, "RearWheel", "wheel.combine.rear",
                                 Vec3{x * 0.9f, 0.5f, -2.4f}, 0.5f, true);
        // The negative limit turns these wheels against the usual direction, as steering from
        // behind needs.
        rear.getComponent<WheelSpin>()->maxSteer = -24.0f;
    }
}

// Built like the lorry, with three axles of which the front one, at z = 1.5, steers.
void VehicleModels::forwarder(Scene& scene, GameObject& parent, Color paint, Vec3 rootAt) {
    GameObject& root = scene.createObject("ForwarderModel", &parent);
    root.transform().setLocalPosition(rootAt);
    modelPart(scene, root, "ForwarderBody", "forestry.body", Vec3{}, paint);
    for (float z : {1.5f, -0.9f, -2.1f}) {
        for (float x : {-1.2f, 1.2f}) {
            wheel(scene, root, parent, "ForwarderWheel", "wheel.forestry", Vec3{x, 0.65f, z}, 0.65f,
                  z > 0.0f);
        }
    }
}

// The drone flag decides, not the number. For a tractor the smoke is not handed out and stays
// switched off; a caller that needs it uses tractor().
GameObject& VehicleModels::model(Scene& scene, GameObject* parent, const GarageVehicle& v,
                                 const std::string& name) {
    if (v.drone) return drone(scene, parent, v, name);
    return *tractor(scene, parent, v, name).root;
}

}  // namespace lv
