/*
 * Exercises how physics bodies and colliders follow the life of scene objects: through a scene
 * change, a world created late, an object kept across scenes, and slots freed by destroyed
 * objects. A builder lambda makes the objects, the fixture steps the simulation, and the outcome
 * is read from transforms, raycasts or recorded contacts. Steps must run between a change and the
 * check of its physical result.
 */
#include <gtest/gtest.h>

#include "engine/physics/PhysicsTestKit.h"

using lv::test::ContactRecorder;
using lv::test::PhysicsFixture;

namespace {

TEST(Physics, AnUnloadedScenesCollidersAreGoneAndTheNextSceneIsBuiltFresh) {
    PhysicsFixture f;
    f.open(
        [&](lv::Scene& s) {
            lv::test::makeGround(s);
            lv::test::makeBox(s, "Box", {0, 3, 0});
            lv::test::makeTrigger(s, "Zone", {0, 0.5f, 0}, {2, 2, 2});
        },
        "First");
    f.steps(50);
    f.engine.sceneRegistry().add("Second", [](lv::Scene& s) {
        lv::test::makeGround(s, -10.0f);
        lv::test::makeBox(s, "Other", {0, -5, 0}).addComponent<ContactRecorder>();
    });
    f.engine.loadScene("Second");
    // The load is only requested above; this frame carries it out before the scene name is read.
    f.engine.frame(0.02f);
    ASSERT_EQ(f.engine.activeSceneName(), "Second");
    lv::RaycastHit hit;
    // x = 3 is clear of both scenes' boxes, so the ray can meet only ground: a leftover collider
    // from the first scene would stop it near 0 instead of -10.
    ASSERT_TRUE(f.world.raycast({3, 50, 0}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, -10.0f, 1e-3f) << "the first scene's ground is gone";
    f.steps(100);
    EXPECT_NEAR(f.engine.find("Other")->transform().position().y, -9.5f, 0.02f);
    EXPECT_EQ(f.engine.find("Other")->getComponent<ContactRecorder>()->events(),
              (std::vector<std::string>{"collision:Ground"}));
}

TEST(Physics, AWorldPluggedInLateFindsTheOpenScenesBodies) {
    lv::test::EngineFixture f;
    f.open([&](lv::Scene& s) {
        lv::test::makeGround(s);
        lv::test::makeBox(s, "Box", {0, 3, 0});
    });
    f.frames(5);
    // Declared after the fixture, so it is destroyed first, while the engine it was given still
    // exists.
    lv::BulletPhysicsWorld world(f.engine);
    EXPECT_EQ(f.engine.physics(), &world);
    f.frames(120);
    EXPECT_NEAR(f.engine.find("Box")->transform().position().y, 0.5f, 0.02f);
}

TEST(Physics, KeptObjectsKeepTheirBodiesAcrossLoads) {
    PhysicsFixture f;
    f.open(
        [&](lv::Scene& s) {
            lv::GameObject& b = lv::test::makeBox(s, "Kept", {0, 100, 0});
            b.getComponent<lv::Rigidbody>()->useGravity = false;
            b.getComponent<lv::Rigidbody>()->setVelocity({1, 0, 0});
        },
        "First");
    f.engine.dontDestroyOnLoad(*f.engine.find("Kept"));
    f.steps(10);
    f.engine.sceneRegistry().add("Second", [](lv::Scene&) {});
    f.engine.openScene("Second");
    f.steps(40);
    // 10 steps before the load and 40 after, at 0.02 s and 1 m/s, make 1 m; a body rebuilt at rest
    // would stop near 0.2.
    EXPECT_NEAR(f.engine.find("Kept")->transform().position().x, 1.0f, 1e-3f);
}

}  // namespace

// The per-step passes walk the live entries only: entries made after many went, in the slots
// those left, must still be synced and moved.
TEST(Physics, BodiesAndCollidersInSlotsLeftByDestroyedOnesStillMove) {
    PhysicsFixture f;
    std::vector<lv::GameObject*> crowd;
    f.open([&](lv::Scene& s) {
        lv::test::makeGround(s);
        for (int i = 0; i < 20; ++i) {
            const lv::Vec3 at{100.0f + 3.0f * static_cast<float>(i), 0.5f, 0};
            crowd.push_back(
                &lv::test::makeBox(s, "Crowd" + std::to_string(i), at, lv::Vec3::one(), false));
        }
    });
    f.steps(2);
    // Destroying the even indices leaves gaps between live entries; those pointers in crowd must
    // not be used afterwards.
    for (int i = 0; i < 20; i += 2) f.engine.destroy(*crowd[static_cast<std::size_t>(i)]);
    f.steps(2);
    lv::Scene& scene = *f.engine.activeScene();
    lv::GameObject& faller = lv::test::makeBox(scene, "Faller", {0, 3, 0});
    lv::GameObject& wall = lv::test::makeBox(scene, "Wall", {-50, 0.5f, 0}, lv::Vec3::one(), false);
    f.steps(2);
    wall.transform().setPosition({-20, 0.5f, 5});
    f.steps(100);
    EXPECT_NEAR(faller.transform().position().y, 0.5f, 0.02f);
    lv::RaycastHit hit;
    ASSERT_TRUE(f.world.raycast({-20, 50, 5}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.object, &wall) << "the moved collider is where game code put it";
    // crowd[1] was built at 100 + 3 * 1 = 103.
    ASSERT_TRUE(f.world.raycast({103, 50, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.object, crowd[1]) << "the ones left keep their places";
}
