/*
 * Checks how rigid bodies move in the Bullet world: forces, constraints, kinematic motion, gravity
 * and drag, centre of mass, child colliders, sleeping and repeatability. A typical test opens a
 * scene, takes the body from the engine by name, changes it through its component or transform,
 * runs some steps and compares the result with a value worked out by hand. Steps are 0.02 s long,
 * so 50 of them make the one second behind many of the expected numbers.
 */
#include <gtest/gtest.h>

#include "engine/math/Mathf.h"
#include "engine/physics/PhysicsTestKit.h"

using lv::ForceMode;
using lv::RigidbodyConstraints;
using lv::Vec3;
using lv::test::PhysicsFixture;

namespace {

// Without gravity or angular drag the box keeps the motion a test gives it, so expected speeds are
// plain sums. It is built inside open() and looked up by name afterwards, so the name must match
// in both places.
lv::Rigidbody& floatingBox(PhysicsFixture& f, float mass = 1.0f, const Vec3& at = {}) {
    f.open([&](lv::Scene& s) {
        auto& rb = *lv::test::makeBox(s, "Box", at).getComponent<lv::Rigidbody>();
        rb.mass = mass;
        rb.useGravity = false;
        rb.angularDrag = 0.0f;
    });
    return *f.engine.find("Box")->getComponent<lv::Rigidbody>();
}

struct Push {
    ForceMode mode;
    float mass;
    bool everyStep;  // pushed in every step for one second, or once
    float expected;  // speed along x afterwards
};

TEST(Physics, ForceModesScaleByMassAndTimeAsNamed) {
    const Push pushes[] = {
        {ForceMode::Force, 2.0f, true, 0.5f},            // 1 N for 1 s on 2 kg
        {ForceMode::Acceleration, 2.0f, true, 1.0f},     // 1 m/s2 for 1 s, mass ignored
        {ForceMode::Impulse, 4.0f, false, 0.25f},        // 1 N s once on 4 kg
        {ForceMode::VelocityChange, 4.0f, false, 1.0f},  // 1 m/s once, mass ignored
    };
    for (const Push& p : pushes) {
        PhysicsFixture f;
        lv::Rigidbody& rb = floatingBox(f, p.mass);
        for (int i = 0; i < 50; ++i) {
            // A push holds for a single step, so a steady force has to be added again before each
            // one. For Force that makes 50 times 1 N x 0.02 s / 2 kg = 0.5 m/s.
            if (p.everyStep || i == 0) rb.AddForce({1, 0, 0}, p.mode);
            f.steps(1);
        }
        EXPECT_NEAR(rb.velocity().x, p.expected, 1e-3f) << static_cast<int>(p.mode);
        EXPECT_NEAR(rb.velocity().y, 0.0f, 1e-6f);
    }
}

TEST(Physics, RelativeForcesAndTorquesActInTheBodysAxes) {
    PhysicsFixture f;
    lv::Rigidbody& rb = floatingBox(f);
    rb.transform().setRotation(lv::Quat::angleAxis(90, Vec3::up()));  // facing +x
    rb.AddRelativeForce({0, 0, 2}, ForceMode::VelocityChange);
    rb.AddRelativeTorque({1, 0, 0}, ForceMode::VelocityChange);  // about its right, world -z
    f.steps(1);
    // The quarter turn takes the body's forward to world +x, so the push along local z must show
    // up as speed along x and leave none along z.
    EXPECT_NEAR(rb.velocity().x, 2.0f, 1e-4f);
    EXPECT_NEAR(rb.velocity().z, 0.0f, 1e-4f);
    EXPECT_NEAR(rb.angularVelocity().z, -1.0f, 1e-4f);
}

TEST(Physics, AngularVelocityTurnsTheWayTheEnginesRotationsDo) {
    PhysicsFixture f;
    lv::Rigidbody& rb = floatingBox(f);
    rb.setAngularVelocity({0, lv::Mathf::PI / 2, 0});  // a quarter turn a second about up
    f.steps(50);
    // One second makes a turn of 90 degrees. If physics and engine disagreed on the sign of a
    // rotation, forward.x would come out as -1.
    const Vec3 forward = rb.transform().forward();
    EXPECT_NEAR(forward.x, 1.0f, 0.01f) << "yawing right turns forward into right";
    EXPECT_NEAR(forward.z, 0.0f, 0.01f);
}

TEST(Physics, ConstraintsFreezeTheNamedAxes) {
    struct Case {
        int constraints;
        Vec3 push;
        Vec3 spin;
        Vec3 moves;  // 1 where the position may change
        bool turns;
    };
    // Gravity is on in each case, so y is a moving axis unless it is frozen, even without a push
    // along it. In the second row the x part of the push must vanish, while z moves from the push
    // and y from falling.
    const Case cases[] = {
        {RigidbodyConstraints::FreezePositionY, {1, 0, 0}, {}, {1, 0, 0}, false},
        {RigidbodyConstraints::FreezePositionX, {1, 0, 1}, {}, {0, 1, 1}, false},
        {RigidbodyConstraints::FreezeRotation, {1, 0, 0}, {0, 3, 0}, {1, 1, 0}, false},
        {RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ,
         {},
         {0, 3, 0},
         {0, 1, 0},
         true},
        {RigidbodyConstraints::FreezePosition, {1, 1, 1}, {0, 3, 0}, {0, 0, 0}, true},
    };
    for (const Case& c : cases) {
        PhysicsFixture f;
        lv::Rigidbody& rb = floatingBox(f, 1.0f, {0, 5, 0});
        rb.useGravity = true;
        rb.constraints = c.constraints;
        rb.AddForce(c.push, ForceMode::VelocityChange);
        rb.AddTorque(c.spin, ForceMode::VelocityChange);
        // 20 steps are 0.4 s: a push of 1 m/s gives 0.4 m, falling about 0.8 m and a spin of 3
        // rad/s a turn of 1.2 rad, well clear of the limits below.
        f.steps(20);
        const Vec3 d = rb.transform().position() - Vec3{0, 5, 0};
        for (int axis = 0; axis < 3; ++axis) {
            const float moved = axis == 0 ? d.x : (axis == 1 ? d.y : d.z);
            const float may = axis == 0 ? c.moves.x : (axis == 1 ? c.moves.y : c.moves.z);
            if (may == 0.0f) {
                // Compared exactly: a frozen axis may not drift even by a rounding error.
                EXPECT_EQ(moved, 0.0f) << "constraints " << c.constraints << " axis " << axis;
            } else {
                EXPECT_GT(std::abs(moved), 0.1f)
                    << "constraints " << c.constraints << " axis " << axis;
            }
        }
        const float turned = lv::Quat::angle(rb.transform().rotation(), lv::Quat::identity());
        EXPECT_EQ(turned > 1.0f, c.turns) << "constraints " << c.constraints;
        if (c.constraints & RigidbodyConstraints::FreezeRotationX) {
            EXPECT_NEAR(rb.transform().up().y, 1.0f, 1e-4f) << "spins only about up";
        }
    }
}

TEST(Physics, KinematicBodiesFollowGameCodeAndPushDynamicOnes) {
    PhysicsFixture f;
    f.open([&](lv::Scene& s) {
        lv::test::makeGround(s);
        lv::test::makeBox(s, "Pusher", {-3, 0.5f, 0}).getComponent<lv::Rigidbody>()->isKinematic =
            true;
        lv::test::makeBox(s, "Crate", {0, 0.5f, 0});
        lv::test::makeBox(s, "Hanging", {10, 5, 0}).getComponent<lv::Rigidbody>()->isKinematic =
            true;
    });
    auto& pusher = *f.engine.find("Pusher")->getComponent<lv::Rigidbody>();
    for (int i = 0; i < 100; ++i) {
        // Each target builds on the position the last step reached, so a step has to follow each
        // call or the moves would not add up. 100 moves of 0.05 m carry the pusher from x = -3 to
        // 2.
        pusher.MovePosition(pusher.position() + Vec3{0.05f, 0, 0});  // 2.5 m/s
        f.steps(1);
    }
    EXPECT_NEAR(pusher.position().x, 2.0f, 1e-4f);
    EXPECT_NEAR(pusher.position().y, 0.5f, 1e-6f) << "no gravity on a kinematic body";
    EXPECT_NEAR(pusher.velocity().x, 2.5f, 0.01f);
    // The front face of the pusher ends at x = 2.5, so a crate with a half width of 0.5 must have
    // its centre near 3 or beyond.
    EXPECT_GT(f.engine.find("Crate")->transform().position().x, 2.9f) << "pushed ahead";

    auto& hanging = *f.engine.find("Hanging")->getComponent<lv::Rigidbody>();
    f.steps(20);
    EXPECT_EQ(hanging.position().y, 5.0f);
    hanging.isKinematic = false;  // let go: physics moves it from now on
    f.steps(20);
    // 0.4 s of free fall is about 0.8 m, which takes the body from 5 to about 4.2.
    EXPECT_LT(hanging.position().y, 4.5f);
}

TEST(Physics, GravityAndDragFollowTheirFields) {
    PhysicsFixture f;
    lv::Rigidbody& rb = floatingBox(f, 1.0f, {0, 50, 0});
    f.steps(10);
    EXPECT_EQ(rb.position().y, 50.0f);
    rb.useGravity = true;
    f.steps(50);
    EXPECT_NEAR(rb.velocity().y, -9.81f, 0.01f);
    rb.useGravity = false;
    rb.drag = 1.0f;
    // Replaces the fall speed gained above, so the drag starts from 10 m/s along x alone. With
    // 0.98 kept per step, 50 steps leave about 3.64 m/s.
    rb.setVelocity({10, 0, 0});
    f.steps(50);
    // Loses drag x dt of its speed each step, as a typical engine's drag does.
    EXPECT_NEAR(rb.velocity().x, 10.0f * std::pow(0.98f, 50.0f), 0.01f);
}

TEST(Physics, MovingADynamicBodyByItsTransformPlacesItAndKeepsItsSpeed) {
    PhysicsFixture f;
    lv::Rigidbody& rb = floatingBox(f);
    rb.setVelocity({0, 0, 1});
    f.steps(5);
    // The first 5 steps took z to 0.1. Placing the body sets it back to 0, so one more second at 1
    // m/s must end at z = 1 and not at 1.1.
    rb.transform().setPosition({100, 0, 0});
    f.steps(50);
    EXPECT_NEAR(rb.position().x, 100.0f, 1e-4f);
    EXPECT_NEAR(rb.position().z, 1.0f, 1e-3f);
}

TEST(Physics, ACentreOfMassSetAsideMakesTheBodyTurnAboutIt) {
    PhysicsFixture f;
    lv::Rigidbody& rb = floatingBox(f);
    rb.setCenterOfMass({2, 0, 0});
    f.steps(1);
    rb.setAngularVelocity({0, lv::Mathf::PI, 0});
    f.steps(50);  // half a turn about the point two metres to the right
    // The centre of mass stays at x = 2 while the object's origin swings around it, from 2 m on
    // one side to 2 m on the other: 0 becomes 4.
    EXPECT_NEAR(rb.position().x, 4.0f, 0.02f);
    EXPECT_NEAR(rb.worldCenterOfMass().x, 2.0f, 0.02f);
    rb.resetCenterOfMass();
    EXPECT_TRUE(rb.automaticCenterOfMass());
}

TEST(Physics, ChildCollidersAreTheBodysShape) {
    PhysicsFixture f;
    f.open([&](lv::Scene& s) {
        lv::test::makeGround(s);
        // The cart has a body but no collider of its own, so its shape and its computed centre of
        // mass come from the wheels. Their lower faces are 1 + 0.25 m below its origin, hence the
        // resting height of 1.25.
        lv::GameObject& cart = s.createObject("Cart");
        cart.transform().setPosition({0, 3, 0});
        cart.addComponent<lv::Rigidbody>();
        for (float x : {-1.0f, 1.0f}) {
            lv::GameObject& wheel = s.createObject(x < 0 ? "Left" : "Right", &cart);
            wheel.transform().setLocalPosition({x, -1, 0});
            wheel.addComponent<lv::BoxCollider>().size = {0.5f, 0.5f, 0.5f};
        }
    });
    f.steps(150);
    lv::GameObject& cart = *f.engine.find("Cart");
    EXPECT_NEAR(cart.transform().position().y, 1.25f, 0.02f) << "rests on its child boxes";
    EXPECT_NEAR(cart.getComponent<lv::Rigidbody>()->centerOfMass().y, -1.0f, 1e-4f);
    EXPECT_NEAR(f.engine.find("Left")->transform().position().x, -1.0f, 0.01f);

    // With the weight between the wheels, a wheel switched off is no longer part of the body,
    // and the cart tips over onto that side.
    cart.getComponent<lv::Rigidbody>()->setCenterOfMass({0, 0, 0});
    f.steps(20);
    EXPECT_NEAR(cart.transform().up().y, 1.0f, 1e-3f);
    f.engine.find("Left")->getComponent<lv::BoxCollider>()->setEnabled(false);
    f.steps(100);
    // The remaining wheel spans x = 0.75 to 1.25, so the weight at x = 0 has nothing under it. An
    // up.y below 0.9 means a tilt of more than about 25 degrees.
    EXPECT_LT(cart.transform().up().y, 0.9f);
}

TEST(Physics, CollidersPickUpChangesMadeByGameCode) {
    PhysicsFixture f;
    f.open([&](lv::Scene& s) {
        lv::test::makeGround(s);
        lv::test::makeBox(s, "Shelf", {0, 2, 0}, {4, 0.2f, 4}, false);
        lv::test::makeBox(s, "Box", {0, 3, 0});
    });
    f.steps(100);
    lv::GameObject& box = *f.engine.find("Box");
    // Shelf centre 2, half its thickness 0.1 and half the box 0.5 give 2.6; the later heights
    // follow the same sum. A box that has come to rest must move again after each change, although
    // nothing pushes it.
    EXPECT_NEAR(box.transform().position().y, 2.6f, 0.02f);
    lv::GameObject& shelf = *f.engine.find("Shelf");
    shelf.transform().setPosition({0, 1, 0});  // a static collider moved by game code
    f.steps(100);
    EXPECT_NEAR(box.transform().position().y, 1.6f, 0.02f);
    shelf.getComponent<lv::BoxCollider>()->isTrigger = true;  // now it lets the box through
    f.steps(100);
    EXPECT_NEAR(box.transform().position().y, 0.5f, 0.02f);
    // Half the new height is 1.5 but the centre is still at 0.5, so the box now reaches into the
    // ground and has to be pushed up out of it.
    box.getComponent<lv::BoxCollider>()->size = {1, 3, 1};
    f.steps(100);
    EXPECT_NEAR(box.transform().position().y, 1.5f, 0.02f);
}

TEST(Physics, RestingBodiesFallAsleepAndAPushWakesThem) {
    PhysicsFixture f;
    f.open([&](lv::Scene& s) {
        lv::test::makeGround(s);
        lv::test::makeBox(s, "Box", {0, 0.5f, 0});
    });
    auto& rb = *f.engine.find("Box")->getComponent<lv::Rigidbody>();
    f.steps(200);
    EXPECT_TRUE(rb.IsSleeping());
    rb.AddForce({0, 5, 0}, ForceMode::VelocityChange);
    f.steps(1);
    EXPECT_FALSE(rb.IsSleeping());
    // One step at nearly 5 m/s lifts the box by almost 0.1 m from its rest at 0.5.
    EXPECT_GT(rb.position().y, 0.55f);
    rb.Sleep();
    f.steps(1);
    EXPECT_TRUE(rb.IsSleeping());
    // The box hangs in the air here with gravity on; while asleep it must keep this height
    // exactly.
    const float held = rb.position().y;
    f.steps(10);
    EXPECT_EQ(rb.position().y, held);
    rb.WakeUp();
    f.steps(10);
    // Being lower than before also shows that the upward speed of the push did not outlast the
    // sleep: with it, the box would still be rising after 0.2 s.
    EXPECT_LT(rb.position().y, held);
}

TEST(Physics, TheSameSceneRunsTheSameWayTwice) {
    auto run = [] {
        PhysicsFixture f;
        f.open([&](lv::Scene& s) {
            lv::test::makeGround(s);
            for (int i = 0; i < 12; ++i) {
                auto& b = lv::test::makeBox(
                    s, "B" + std::to_string(i),
                    {0.3f * static_cast<float>(i % 3), 1.0f + 1.1f * static_cast<float>(i),
                     0.2f * static_cast<float>(i % 2)});
                // Growing tilts and staggered x and z make the boxes land off balance on one
                // another, where a tiny difference in one contact grows into a different end
                // state.
                b.transform().setRotation(lv::Quat::fromEuler(7.0f * static_cast<float>(i),
                                                              11.0f * static_cast<float>(i), 0));
            }
        });
        // Frames of 1/60 s do not line up with steps of 0.02 s, so the way the engine spreads
        // steps over frames is part of what must repeat.
        for (int i = 0; i < 300; ++i) f.engine.frame(1.0f / 60.0f);
        std::vector<float> out;
        for (int i = 0; i < 12; ++i) {
            const lv::Transform& t = f.engine.find("B" + std::to_string(i))->transform();
            out.insert(out.end(), {t.position().x, t.position().y, t.position().z, t.rotation().x,
                                   t.rotation().w});
        }
        return out;
    };
    const auto first = run();
    // Compares the floats exactly; a tolerance would let small differences between the runs
    // through.
    EXPECT_EQ(first, run());
}

}  // namespace
