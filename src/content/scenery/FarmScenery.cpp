#include "content/scenery/FarmScenery.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/PathMover.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "scenery/BIRDSCONTROLLER.h"
#include "scenery/CloudSpawner.h"
#include "scenery/RotationAllAxis.h"
#include "scenery/cloud_self.h"
#include "scenery/randomwalk.h"

namespace lv {

namespace {

constexpr float kPi = 3.14159265f;

// The behaviours drive their animals through one integer parameter; a single still state is
// enough for the primitive bodies, which show no clips.
std::shared_ptr<AnimatorController> stateController(const char* name, const char* parameter) {
    auto controller = std::make_shared<AnimatorController>();
    controller->name = name;
    controller->addState("Still", nullptr);
    controller->addParameter(parameter, 0);
    return controller;
}

}  // namespace

GameObject& FarmScenery::shape(Scene& scene, GameObject& parent, const std::string& name,
                               MeshKind mesh, Vec3 position, Vec3 size, Color color) {
    return shape(scene, &parent, name, mesh, position, size, color);
}

GameObject& FarmScenery::shape(Scene& scene, GameObject* parent, const std::string& name,
                               MeshKind mesh, Vec3 position, Vec3 size, Color color) {
    GameObject& o = scene.createObject(name, parent);
    o.transform().setLocalPosition(position);
    o.transform().setLocalScale(size);
    auto& r = o.addComponent<MeshRenderer>();
    r.mesh = mesh;
    r.sharedMaterial = std::make_shared<Material>(name, color);
    return o;
}

GameObject& FarmScenery::model(Scene& scene, GameObject* parent, const std::string& name,
                               const std::string& meshName, Vec3 position, Color color, Vec3 euler,
                               Vec3 scale) {
    GameObject& o = scene.createObject(name, parent);
    o.transform().setLocalPosition(position);
    o.transform().setLocalEulerAngles(euler);
    o.transform().setLocalScale(scale);
    auto& r = o.addComponent<MeshRenderer>();
    r.meshName = meshName;
    r.sharedMaterial = std::make_shared<Material>(name, color);
    return o;
}

GameObject& FarmScenery::tree(Scene& scene, GameObject& parent, Vec3 position, float height,
                              Color crown, bool conifer) {
    // Broadleaf woods mix three species, picked from the spot: the same tree stands there on
    // every visit.
    const int pick = static_cast<int>(std::fabs(position.x * 7.0f + position.z * 13.0f)) % 5;
    const char* species = conifer     ? "tree.conifer"
                          : pick == 3 ? "tree.birch"
                          : pick == 4 ? "tree.poplar"
                                      : "tree.broadleaf";
    const float modelHeight = conifer ? 10.0f : pick == 3 ? 9.0f : pick == 4 ? 12.0f : 8.0f;
    const float s = height / modelHeight;
    const float yaw = std::fmod(position.x * 37.0f + position.z * 11.0f, 360.0f);
    return model(scene, &parent, conifer ? "Conifer" : "Tree", species, position, crown,
                 {0, yaw, 0}, {s, s, s});
}

void FarmScenery::treeRow(Scene& scene, GameObject& parent, Vec3 from, Vec3 to, float spacing,
                          Color crown, bool conifers) {
    const Vec3 span = to - from;
    const float length = span.length();
    const int count = std::max(1, static_cast<int>(length / spacing));
    for (int i = 0; i <= count; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(count);
        // A fixed pattern of heights: rows look grown, not stamped, and stay the same each visit.
        const float height = 6.0f + 2.5f * std::sin(static_cast<float>(i) * 2.3f);
        tree(scene, parent, from + span * f, height, crown, conifers && i % 3 != 1);
    }
}

void FarmScenery::fence(Scene& scene, GameObject& parent, Vec3 from, Vec3 to) {
    const Vec3 span = to - from;
    const float length = span.length();
    const int sections = std::max(1, static_cast<int>(std::round(length / 3.0f)));
    const float yaw = std::atan2(span.x, span.z) * 180.0f / kPi;
    // Sections of three metres, stretched a little to fit the run exactly.
    const float stretch = length / (3.0f * static_cast<float>(sections));
    GameObject& f = scene.createObject("Fence", &parent);
    for (int i = 0; i < sections; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(sections);
        model(scene, &f, "FenceSection", "fence.section", from + span * t,
              Color{0.55f, 0.42f, 0.28f, 1}, {0, yaw, 0}, {1, 1, stretch});
    }
    model(scene, &f, "FencePost", "fence.post", to, Color{0.55f, 0.42f, 0.28f, 1}, {0, yaw, 0});
}

GameObject& FarmScenery::strip(Scene& scene, GameObject& parent, const std::string& name,
                               Vec3 centre, Vec3 size, Color color) {
    return shape(scene, parent, name, MeshKind::Box, centre + Vec3{0, size.y / 2, 0}, size, color);
}

GameObject& FarmScenery::building(Scene& scene, GameObject& parent, const std::string& name,
                                  Vec3 position, Vec3 size, Color walls, Color roof, float yaw) {
    (void)roof;  // the models carry their own slate roofs
    // A long low building is a barn, the rest are houses; each model is scaled to the size.
    const bool barn = size.z > size.x * 1.2f || size.y >= 9.0f;
    const Vec3 modelSize = barn ? Vec3{14, 7, 18} : Vec3{12, 6, 9};
    const Vec3 scale{size.x / modelSize.x, size.y / modelSize.y, size.z / modelSize.z};
    GameObject& b = model(scene, &parent, name, barn ? "barn" : "farmhouse", position, walls,
                          {0, yaw, 0}, scale);
    return b;
}

GameObject& FarmScenery::windmill(Scene& scene, GameObject& parent, Vec3 position) {
    GameObject& mill = model(scene, &parent, "Windmill", "windmill.tower", position,
                             Color{0.85f, 0.83f, 0.78f, 1});
    GameObject& hub = scene.createObject("WindmillHub", &mill);
    hub.transform().setLocalPosition({0, 11.5f, -1.7f});
    auto& spin = hub.addComponent<RotationAllAxis>();
    spin.zAxis = 1.0f;
    spin.speed = 40.0f;
    for (int i = 0; i < 4; ++i) {
        model(scene, &hub, "WindmillSail", "windmill.sail", {}, Color::white(),
              {0, 0, 90.0f * static_cast<float>(i)});
    }
    return mill;
}

GameObject& FarmScenery::cow(Scene& scene, GameObject& parent, const std::string& name, Vec3 a,
                             Vec3 b, Color hide) {
    GameObject& c = model(scene, &parent, name, "cow", a, hide);
    Animator& animator = c.addComponent<Animator>();
    animator.setController(stateController("Cattle", randomwalk::kParameter));
    PathMover& path = c.addComponent<PathMover>();
    path.points = {parent.transform().position() + a, parent.transform().position() + b};
    path.speed = 0.8f;
    path.loopType = PathLoop::PingPong;
    path.orientToPath = true;
    path.moveOnStart = true;
    path.addEvent(0, "ReacPoints").addEvent(1, "ReacPoints");
    randomwalk& walker = c.addComponent<randomwalk>();
    walker.Current = &path;
    walker.CurrentAnimat = &animator;
    walker.WaitingTime = 6.0f;
    return c;
}

void FarmScenery::birds(Scene& scene, GameObject& parent, Vec3 centre, float radius, float height,
                        int count) {
    auto controller = stateController("Bird", BIRDSCONTROLLER::kParameter);
    const Vec3 origin = parent.transform().position() + centre;
    for (int n = 0; n < count; ++n) {
        GameObject& bird = scene.createObject("Bird", &parent);
        const float phase = static_cast<float>(n) * 0.7f;
        // A loop of eight points, each bird a little higher or wider than the one before.
        std::vector<Vec3> loop;
        for (int k = 0; k < 8; ++k) {
            const float angle = phase + static_cast<float>(k) * kPi / 4.0f;
            const float r = radius + static_cast<float>(n) * 2.0f;
            loop.push_back(origin + Vec3{std::cos(angle) * r,
                                         height + static_cast<float>(n) + (k % 2) * 2.0f,
                                         std::sin(angle) * r});
        }
        bird.transform().setPosition(loop.front());
        model(scene, &bird, "BirdBody", "bird", {}, Color{0.15f, 0.15f, 0.18f, 1}, {},
              {1.5f, 1.5f, 1.5f});
        bird.addComponent<Animator>().setController(controller);
        PathMover& path = bird.addComponent<PathMover>();
        path.points = loop;
        path.speed = 7.0f + static_cast<float>(n % 3);
        path.loopType = PathLoop::Loop;
        path.orientToPath = true;
        // Each bird stops once a lap for a rest in the air, never at the point it starts from,
        // so that the flock is on the wing when the scene opens.
        path.addEvent(1 + (n * 3) % 7, "Idle");
        bird.addComponent<BIRDSCONTROLLER>().FlyStart = true;
    }
}

GameObject& FarmScenery::clouds(Scene& scene, GameObject& parent, Vec3 corner, float width,
                                float depth, float height, int maxClouds, float puffUnit) {
    GameObject& sky = scene.createObject("Clouds", &parent);
    sky.transform().setLocalPosition(corner);
    GameObject& cloud = scene.createObject("Cloud", &sky);
    cloud.transform().setLocalPosition({0, height, 0});
    model(scene, &cloud, "Puff", "cloud", {}, Color{0.97f, 0.97f, 1.0f, 1});
    // cloud_self picks a start size of 900 to 2499 in the sky's own scale; at 0.02 m a unit
    // those are puffs of 18 to 50 m, which read as clouds a few hundred metres off.
    auto& puffs = cloud.addComponent<ParticleSystem>();
    puffs.kind = ParticleKind::Cloud;
    puffs.sizeUnit = puffUnit;
    puffs.startSpeed = 1.0f;
    puffs.startLifetime = 24.0f;
    puffs.emissionRate = 0.8f;
    puffs.maxParticles = 14;
    puffs.startColor = Color{1.0f, 1.0f, 1.0f, 0.9f};
    cloud.addComponent<cloud_self>().speed = 0.03f;
    // The template waits switched off; the spawner shows copies of it.
    cloud.setActive(false);
    auto& spawner = sky.addComponent<CloudSpawner>();
    spawner.cloud = &cloud;
    spawner.clusterx = width;
    spawner.clusterz = depth;
    spawner.maxClouds = maxClouds;
    spawner.spawnInterval = 3.0f;
    return sky;
}

}  // namespace lv
