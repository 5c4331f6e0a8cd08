#include "content/scenery/FarmScenery.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/PathMover.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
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

GameObject& FarmScenery::tree(Scene& scene, GameObject& parent, Vec3 position, float height,
                              Color crown, bool conifer) {
    GameObject& t = scene.createObject(conifer ? "Conifer" : "Tree", &parent);
    t.transform().setLocalPosition(position);
    const float trunk = height * 0.4f;
    shape(scene, t, "Trunk", MeshKind::Cylinder, {0, trunk / 2, 0}, {0.35f, trunk, 0.35f},
          Color{0.36f, 0.25f, 0.15f, 1});
    if (conifer) {
        shape(scene, t, "Needles", MeshKind::Cone, {0, trunk + height * 0.3f, 0},
              {height * 0.45f, height * 0.6f, height * 0.45f}, crown);
    } else {
        const float d = height * 0.6f;
        shape(scene, t, "Crown", MeshKind::Sphere, {0, trunk + d * 0.4f, 0}, {d, d * 0.9f, d},
              crown);
    }
    return t;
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
    const Color wood{0.55f, 0.42f, 0.28f, 1};
    const Vec3 span = to - from;
    const float length = span.length();
    const int posts = std::max(1, static_cast<int>(length / 3.0f));
    GameObject& f = scene.createObject("Fence", &parent);
    for (int i = 0; i <= posts; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(posts);
        shape(scene, f, "FencePost", MeshKind::Box, from + span * t + Vec3{0, 0.6f, 0},
              {0.15f, 1.2f, 0.15f}, wood);
    }
    const float yaw = std::atan2(span.x, span.z) * 180.0f / kPi;
    for (float h : {0.5f, 1.0f}) {
        GameObject& rail = shape(scene, f, "FenceRail", MeshKind::Box,
                                 from + span * 0.5f + Vec3{0, h, 0}, {0.08f, 0.12f, length}, wood);
        rail.transform().setLocalEulerAngles({0, yaw, 0});
    }
}

GameObject& FarmScenery::strip(Scene& scene, GameObject& parent, const std::string& name,
                               Vec3 centre, Vec3 size, Color color) {
    return shape(scene, parent, name, MeshKind::Box, centre + Vec3{0, size.y / 2, 0}, size, color);
}

GameObject& FarmScenery::building(Scene& scene, GameObject& parent, const std::string& name,
                                  Vec3 position, Vec3 size, Color walls, Color roof, float yaw) {
    GameObject& b = scene.createObject(name, &parent);
    b.transform().setLocalPosition(position);
    b.transform().setLocalEulerAngles({0, yaw, 0});
    shape(scene, b, name + "Walls", MeshKind::Box, {0, size.y / 2, 0}, size, walls);
    // A ridge roof: a box turned on its edge, half sunk into the walls.
    const float side = std::sqrt(size.x * size.x / 2.0f);
    GameObject& r = shape(scene, b, name + "Roof", MeshKind::Box, {0, size.y, 0},
                          {side, side, size.z * 1.05f}, roof);
    r.transform().setLocalEulerAngles({0, 0, 45});
    return b;
}

GameObject& FarmScenery::windmill(Scene& scene, GameObject& parent, Vec3 position) {
    GameObject& mill = scene.createObject("Windmill", &parent);
    mill.transform().setLocalPosition(position);
    shape(scene, mill, "WindmillTower", MeshKind::Cylinder, {0, 6, 0}, {2.2f, 12, 2.2f},
          Color{0.85f, 0.83f, 0.78f, 1});
    shape(scene, mill, "WindmillCap", MeshKind::Cone, {0, 13, 0}, {2.8f, 2.2f, 2.8f},
          Color{0.45f, 0.2f, 0.15f, 1});
    GameObject& hub = scene.createObject("WindmillHub", &mill);
    hub.transform().setLocalPosition({0, 11.5f, -1.4f});
    auto& spin = hub.addComponent<RotationAllAxis>();
    spin.zAxis = 1.0f;
    spin.speed = 40.0f;
    for (int i = 0; i < 4; ++i) {
        GameObject& arm = scene.createObject("WindmillSail", &hub);
        arm.transform().setLocalEulerAngles({0, 0, 90.0f * static_cast<float>(i)});
        shape(scene, arm, "Sail", MeshKind::Box, {0, 3.2f, 0}, {1.1f, 6.0f, 0.1f},
              Color{0.95f, 0.93f, 0.88f, 1});
    }
    return mill;
}

GameObject& FarmScenery::cow(Scene& scene, GameObject& parent, const std::string& name, Vec3 a,
                             Vec3 b, Color hide) {
    GameObject& c = scene.createObject(name, &parent);
    c.transform().setLocalPosition(a);
    shape(scene, c, "Body", MeshKind::Box, {0, 1.0f, 0}, {0.9f, 0.9f, 1.9f}, hide);
    shape(scene, c, "Head", MeshKind::Box, {0, 1.3f, 1.15f}, {0.5f, 0.5f, 0.6f}, hide);
    for (int i = 0; i < 4; ++i) {
        const float x = i % 2 == 0 ? -0.3f : 0.3f;
        const float z = i < 2 ? 0.7f : -0.7f;
        shape(scene, c, "Leg", MeshKind::Box, {x, 0.3f, z}, {0.18f, 0.6f, 0.18f},
              Color{0.2f, 0.17f, 0.15f, 1});
    }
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
        shape(scene, bird, "BirdBody", MeshKind::Sphere, {}, {0.35f, 0.3f, 0.6f},
              Color{0.15f, 0.15f, 0.18f, 1});
        shape(scene, bird, "BirdWings", MeshKind::Box, {}, {1.4f, 0.05f, 0.3f},
              Color{0.2f, 0.2f, 0.22f, 1});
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
                                float depth, float height, int maxClouds) {
    GameObject& sky = scene.createObject("Clouds", &parent);
    sky.transform().setLocalPosition(corner);
    GameObject& cloud = scene.createObject("Cloud", &sky);
    cloud.transform().setLocalPosition({0, height, 0});
    const Color white{0.97f, 0.97f, 1.0f, 0.9f};
    shape(scene, cloud, "Puff", MeshKind::Sphere, {0, 0, 0}, {22, 8, 14}, white);
    shape(scene, cloud, "Puff", MeshKind::Sphere, {10, -1, 3}, {14, 6, 10}, white);
    shape(scene, cloud, "Puff", MeshKind::Sphere, {-9, -1, -2}, {15, 6, 11}, white);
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
