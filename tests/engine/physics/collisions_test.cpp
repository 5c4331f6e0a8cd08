/*
 * Checks that a contact is reported once per touch and to both objects, and that small fast bodies
 * are held by the ground and by a thin wall. Recorders are attached while the scene is built, and
 * their pointers are kept so that the events can be read after the steps have run.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/PhysicsTestKit.h"

using lv::test::ContactRecorder;
using lv::test::PhysicsFixture;
using Events = std::vector<std::string>;

namespace {

TEST(Physics, ABodyRestingOnTheGroundCollidesOnceOnBothSides) {
    PhysicsFixture f;
    ContactRecorder* box = nullptr;
    ContactRecorder* ground = nullptr;
    f.open([&](lv::Scene& s) {
        ground = &lv::test::makeGround(s).addComponent<ContactRecorder>();
        box = &lv::test::makeBox(s, "Box", {0, 2, 0}).addComponent<ContactRecorder>();
    });
    f.steps(200);
    EXPECT_EQ(box->events(), (Events{"collision:Ground"}));
    EXPECT_EQ(ground->events(), (Events{"collision:Box"}));
    EXPECT_NEAR(f.engine.find("Box")->transform().position().y, 0.5f, 0.02f);
    ASSERT_EQ(box->collisions.size(), 1u);
    const lv::Collision& c = box->collisions[0];
    EXPECT_NEAR(c.normal.y, 1.0f, 1e-3f) << "the box is pushed up, away from the ground";
    // Seen from the box, this is the ground's velocity minus its own. Its lower face falls 1.5 m
    // and arrives at about 5.4 m/s, so the value is about +5.4.
    EXPECT_GT(c.relativeVelocity.y, 4.0f) << "the ground comes at the falling box";
    EXPECT_NEAR(ground->collisions[0].normal.y, -1.0f, 1e-3f);
    EXPECT_NEAR(c.point.y, 0.0f, 0.05f);
}

TEST(Physics, EachTouchingPairCollidesOnceAndAgainAfterItParted) {
    PhysicsFixture f;
    ContactRecorder* lower = nullptr;
    ContactRecorder* upper = nullptr;
    f.open([&](lv::Scene& s) {
        lv::test::makeGround(s);
        lower = &lv::test::makeBox(s, "Lower", {0, 0.5f, 0}).addComponent<ContactRecorder>();
        upper = &lv::test::makeBox(s, "Upper", {0, 3, 0}).addComponent<ContactRecorder>();
    });
    f.steps(150);
    EXPECT_EQ(lower->events(), (Events{"collision:Ground", "collision:Upper"}));
    EXPECT_EQ(upper->events(), (Events{"collision:Lower"}));
    // Thrown up, the upper box leaves the lower one and lands on it again: a second touch.
    f.engine.find("Upper")->getComponent<lv::Rigidbody>()->setVelocity({0, 5, 0});
    // At 5 m/s the box rises about 1.3 m and is back after roughly one second, well within these 3
    // s. The lower box stays on the ground meanwhile, so its ground contact must not be reported
    // again.
    f.steps(150);
    EXPECT_EQ(upper->events(), (Events{"collision:Lower", "collision:Lower"}));
    EXPECT_EQ(lower->events(), (Events{"collision:Ground", "collision:Upper", "collision:Upper"}));
}

TEST(Physics, SmallFastBodiesDoNotSinkIntoOrPassThroughColliders) {
    PhysicsFixture f;
    f.open([&](lv::Scene& s) {
        lv::test::makeGround(s);
        lv::test::makeBox(s, "Crate", {0, 10, 0}, {0.3f, 0.3f, 0.3f});
        lv::test::makeBox(s, "Wall", {5, 1, 20}, {4, 2, 0.1f}, false);
        lv::GameObject& ball = s.createObject("Ball");
        ball.transform().setPosition({5, 1, 0});
        ball.addComponent<lv::SphereCollider>().radius = 0.05f;
        auto& rb = ball.addComponent<lv::Rigidbody>();
        rb.useGravity = false;
        rb.setVelocity({0, 0, 80});  // 1.6 m per step at a 0.1 m wall
    });
    float lowest = 10.0f;
    for (int i = 0; i < 150; ++i) {
        f.steps(1);
        // Sampled after each step, because a crate that sinks in and is pushed out again would
        // pass a check of its end position alone. It lands at about 14 m/s, or 0.28 m per step,
        // nearly its own size.
        lowest = std::min(lowest, f.engine.find("Crate")->transform().position().y);
    }
    EXPECT_GT(lowest, 0.15f - 0.05f) << "a 0.3 m crate dropped from 10 m";
    EXPECT_NEAR(f.engine.find("Crate")->transform().position().y, 0.15f, 0.02f);
    // In strides of 1.6 m the ball would stand at z = 19.2 and then at 20.8, with the wall in
    // between, so looking for overlaps at the ends of steps would miss it.
    EXPECT_LT(f.engine.find("Ball")->transform().position().z, 20.0f);
}

}  // namespace
