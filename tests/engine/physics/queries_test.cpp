/*
 * Checks the questions game code can put to the physics world: ray casts, sphere overlaps and the
 * world's gravity. The query tests share one small yard, with a trigger in the air, a ground below
 * and a kinematic cart whose collider sits on a child object. They run no steps, so the expected
 * distances follow directly from the positions set while the scene is built.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsTestKit.h"

using lv::Vec3;
using lv::test::PhysicsFixture;

namespace {

struct Yard {
    PhysicsFixture f;
    Yard() {
        f.open([&](lv::Scene& s) {
            lv::test::makeGround(s);
            lv::test::makeTrigger(s, "Zone", {0, 5, 0}, {2, 2, 2});
            lv::GameObject& cart = s.createObject("Cart");
            cart.transform().setPosition({10, 2, 0});
            cart.addComponent<lv::Rigidbody>().isKinematic = true;
            // With the body on the cart and the collider on its child, a hit can show which object
            // it names and which body it reports. The unit box reaches from y = 2 to 3.
            lv::GameObject& bed = s.createObject("Bed", &cart);
            bed.transform().setLocalPosition({0, 0.5f, 0});
            bed.addComponent<lv::BoxCollider>();
        });
    }
    lv::Physics& physics() { return *lv::Physics::find(f.engine); }
};

TEST(Physics, RaysFindTheNearestColliderAndSkipTriggersUnlessAsked) {
    Yard y;
    ASSERT_NE(lv::Physics::find(y.f.engine), nullptr);
    lv::RaycastHit hit;
    // Before any step: what the scene switched on is already there to be found.
    ASSERT_TRUE(y.physics().raycast({0, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.object->name(), "Ground");
    EXPECT_NEAR(hit.distance, 10.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
    EXPECT_EQ(hit.rigidbody, nullptr);

    // The zone spans y = 4 to 6, so once triggers count, its top is nearer than the ground.
    ASSERT_TRUE(y.physics().raycast({0, 10, 0}, {0, -1, 0}, hit, 1000.0f, true));
    EXPECT_EQ(hit.object->name(), "Zone");
    EXPECT_NEAR(hit.point.y, 6.0f, 1e-3f);

    ASSERT_TRUE(y.physics().raycast({10, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.object->name(), "Bed") << "the child collider, not the body's object";
    EXPECT_EQ(hit.rigidbody, y.f.engine.find("Cart")->getComponent<lv::Rigidbody>());
    EXPECT_NEAR(hit.point.y, 3.0f, 1e-3f);

    // A body looking down past itself sees the ground.
    ASSERT_TRUE(y.physics().raycast({10, 2.5f, 0}, {0, -1, 0}, hit, 1000.0f, false,
                                    y.f.engine.find("Bed")));
    EXPECT_EQ(hit.object->name(), "Ground");
    // Naming the parent leaves out its child's collider too; the ray again starts at the centre of
    // the bed.
    ASSERT_TRUE(y.physics().raycast({10, 2.5f, 0}, {0, -1, 0}, hit, 1000.0f, false,
                                    y.f.engine.find("Cart")));
    EXPECT_EQ(hit.object->name(), "Ground");

    // Nothing lies above the start, 5 m falls short of the ground 10 m below, and a direction of
    // zero length counts as a miss.
    EXPECT_FALSE(y.physics().raycast({0, 10, 0}, {0, 1, 0}, hit));
    EXPECT_FALSE(y.physics().raycast({0, 10, 0}, {0, -1, 0}, hit, 5.0f));
    EXPECT_FALSE(y.physics().raycast({0, 10, 0}, {0, 0, 0}, hit));
}

TEST(Physics, SphereOverlapsListEachObjectOnce) {
    Yard y;
    std::vector<lv::GameObject*> found;
    // The sphere reaches from y = 3.5 to 5.5, clear of the ground, so the trigger is the one thing
    // it could find.
    y.physics().overlapSphere({0, 4.5f, 0}, 1.0f, found);
    EXPECT_TRUE(found.empty());
    y.physics().overlapSphere({0, 4.5f, 0}, 1.0f, found, true);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->name(), "Zone");
    found.clear();
    y.physics().overlapSphere({10, 0.2f, 0}, 2.0f, found);
    std::vector<std::string> names;
    for (auto* o : found) names.push_back(o->name());
    // Sorted so that the check does not depend on the order of the results. The sphere reaches up
    // to y = 2.2, just past the underside of the bed at 2.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Bed", "Ground"}));
}

TEST(Physics, GravityIsTheWorldsAndReachesSleepingBodies) {
    PhysicsFixture f;
    EXPECT_EQ(f.world.gravity(), (Vec3{0, -9.81f, 0}));
    f.open([&](lv::Scene& s) {
        lv::test::makeGround(s);
        lv::test::makeBox(s, "Box", {0, 0.5f, 0});
    });
    auto& rb = *f.engine.find("Box")->getComponent<lv::Rigidbody>();
    f.steps(200);
    // Has to hold before gravity is turned round, or the rise below would not show that a sleeping
    // body notices the change.
    ASSERT_TRUE(rb.IsSleeping());
    f.world.setGravity({0, 9.81f, 0});
    f.steps(50);
    // One second at 9.81 m/s2 upwards is about 4.9 m, so the box should be near 5.4 by now.
    EXPECT_GT(rb.position().y, 3.0f);
}

}  // namespace
