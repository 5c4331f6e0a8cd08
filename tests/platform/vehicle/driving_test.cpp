/*
 * Drives each kind of machine over flat ground through its inputs and compares the motion with the
 * figures of its preset. Every test opens a field with one machine facing +z, sets throttle or
 * steering, runs frames and reads speed, heading or body velocity. Speeds are in km/h while
 * accelerations are in m/s2, so the factor 3.6 appears throughout. Inputs stay set until a test
 * changes them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/vehicle/VehicleTestKit.h"

using lv::VehicleKind;
using lv::test::DrivingFixture;

namespace {

// The machine belongs to the fixture's scene, so the returned reference is good only while the
// fixture lives.
lv::VehicleController& openField(DrivingFixture& f, VehicleKind kind) {
    f.open([&](lv::Scene& s) {
        lv::test::makeGround(s);
        lv::test::makeVehicle(s, "Machine", kind);
    });
    return *f.engine.find("Machine")->getComponent<lv::VehicleController>();
}

// Zero along +z and positive towards +x: a forward of (1, 0, 0) gives 90. The result wraps at 180
// degrees.
float headingDegrees(const lv::VehicleController& v) {
    const lv::Vec3 f = v.transform().forward();
    return std::atan2(f.x, f.z) * lv::Mathf::Rad2Deg;
}

TEST(Driving, EachKindPullsAwayAtItsAccelerationAndHoldsItsTopSpeed) {
    for (VehicleKind kind :
         {VehicleKind::Tractor, VehicleKind::Combine, VehicleKind::Forestry, VehicleKind::Truck}) {
        const lv::VehiclePreset preset = lv::VehiclePreset::of(kind);
        DrivingFixture f;
        lv::VehicleController& v = openField(f, kind);
        EXPECT_EQ(v.gameObject().getComponent<lv::Rigidbody>()->mass, preset.mass);
        v.inputThrottle = 1.0f;
        f.drive(1.0f);
        // One second from standstill gives the acceleration as a speed: 2 m/s2 would be 7.2 km/h,
        // with 12 percent allowed either way.
        EXPECT_NEAR(v.speed(), preset.acceleration * 3.6f, 0.12f * preset.acceleration * 3.6f)
            << static_cast<int>(kind);
        float fastest = 0.0f;
        // A further minute, sampled once a second, catches a speed that overshoots the limit and
        // then falls back.
        for (int i = 0; i < 60; ++i) {
            f.drive(1.0f);
            fastest = std::max(fastest, v.speed());
        }
        EXPECT_LE(fastest, preset.maxSpeedKmh + 0.1f) << static_cast<int>(kind);
        EXPECT_GE(v.speed(), 0.97f * preset.maxSpeedKmh) << static_cast<int>(kind);
        EXPECT_NEAR(headingDegrees(v), 0.0f, 0.1f) << "drives straight";
        // Allows a sideways drift of one millimetre per metre driven.
        EXPECT_NEAR(v.transform().position().x, 0.0f, 1e-3f * v.transform().position().z);
        EXPECT_NEAR(v.transform().up().y, 1.0f, 1e-3f) << "keeps its wheels down";
        EXPECT_TRUE(v.grounded());
    }
}

TEST(Driving, SteeringTurnsTheWayItIsTurnedAndLessSoAtSpeed) {
    // The radius of the turn at full lock, measured at a crawl and near the top speed.
    auto radiusAt = [](float targetKmh, float steer, float& headingChange) {
        DrivingFixture f;
        lv::VehicleController& v = openField(f, VehicleKind::Tractor);
        v.inputThrottle = 1.0f;
        while (v.speed() < targetKmh) f.frames(1);
        v.inputThrottle = 0.0f;
        v.rollingDeceleration = 0.0f;  // hold the speed while measuring
        v.inputSteer = steer;
        const float before = headingDegrees(v);
        f.drive(1.0f);
        // Takes the short way round, so a turn across the 180 degree wrap still gives the right
        // sign and size.
        headingChange = lv::Mathf::deltaAngle(before, headingDegrees(v));
        const auto* rb = v.gameObject().getComponent<lv::Rigidbody>();
        const lv::Vec3 right = v.transform().right();
        EXPECT_LT(std::abs(lv::Vec3::dot(rb->velocity(), right)), 0.3f) << "grip holds the line";
        // Radius is speed over turn rate: 36 km/h is 10 m/s, which at 0.5 rad/s makes a circle of
        // 20 m.
        return (v.speed() / 3.6f) / std::abs(rb->angularVelocity().y);
    };
    float right = 0.0f;
    float left = 0.0f;
    const float slow = radiusAt(8.0f, 1.0f, right);
    // Only the direction matters here, so the radius is dropped.
    radiusAt(8.0f, -1.0f, left);
    EXPECT_GT(right, 10.0f);
    EXPECT_LT(left, -10.0f);
    const float fast = radiusAt(36.0f, 1.0f, right);
    const lv::VehiclePreset p = lv::VehiclePreset::of(VehicleKind::Tractor);
    // The radius grows in a straight line with speed, from the preset value at rest to 2.5 times
    // that at top speed.
    EXPECT_NEAR(slow, p.turnRadius * (1.0f + 1.5f * (8.0f / p.maxSpeedKmh)), 1.0f);
    EXPECT_NEAR(fast, p.turnRadius * (1.0f + 1.5f * (36.0f / p.maxSpeedKmh)), 1.5f);
    EXPECT_GT(fast, 1.6f * slow);
}

TEST(Driving, WithTheEngineOffItRollsToAStopAndIgnoresTheThrottle) {
    DrivingFixture f;
    lv::VehicleController& v = openField(f, VehicleKind::Tractor);
    v.inputThrottle = 1.0f;
    f.drive(5.0f);
    const float cruising = v.speed();
    // Stops the test early if the machine is too slow for the braking figures below to mean
    // anything.
    ASSERT_GT(cruising, 30.0f);
    // The throttle is still fully pressed, so any pull from here on would show up in the speeds.
    v.engineRunning = false;
    f.drive(1.0f);
    // Rolling takes off 2 m/s2, which is 7.2 km/h in this second.
    EXPECT_NEAR(v.speed(), cruising - 2.0f * 3.6f, 1.0f) << "a gentle brake, not a wall";
    f.drive(5.0f);
    EXPECT_LT(v.speed(), 0.05f);
    const float z = v.transform().position().z;
    f.drive(2.0f);
    EXPECT_NEAR(v.transform().position().z, z, 0.01f);
}

TEST(Driving, ANegativeThrottleBrakesFirstThenReverses) {
    DrivingFixture f;
    lv::VehicleController& v = openField(f, VehicleKind::Tractor);
    v.inputThrottle = 1.0f;
    while (v.speed() < 20.0f) f.frames(1);
    v.inputThrottle = -1.0f;
    float last = v.forwardSpeedKmh();
    int framesBraking = 0;
    // The cap of 600 frames is ten seconds, so a machine that never stops fails the timing check
    // and does not hang the test.
    while (v.forwardSpeedKmh() > 0.0f && framesBraking < 600) {
        f.frames(1);
        EXPECT_LE(v.forwardSpeedKmh(), last + 1e-3f) << "no speeding up while braking";
        last = v.forwardSpeedKmh();
        ++framesBraking;
    }
    // 20 km/h at 6 m/s2 is about a second of braking.
    EXPECT_NEAR(framesBraking / 60.0f, 20.0f / 3.6f / 6.0f, 0.25f);
    f.drive(10.0f);
    EXPECT_NEAR(v.forwardSpeedKmh(), -lv::VehiclePreset::of(VehicleKind::Tractor).reverseSpeedKmh,
                0.5f);
}

TEST(Driving, AMachineThatMayNotBeControlledTakesNoInput) {
    DrivingFixture f;
    lv::VehicleController& v = openField(f, VehicleKind::Truck);
    v.canControl = false;
    v.inputThrottle = 1.0f;
    v.inputSteer = 1.0f;
    f.drive(2.0f);
    EXPECT_LT(v.speed(), 0.01f);
    EXPECT_NEAR(headingDegrees(v), 0.0f, 0.01f);
}

TEST(Driving, SettingTheSpeedSetsTheForwardVelocity) {
    DrivingFixture f;
    lv::VehicleController& v = openField(f, VehicleKind::Tractor);
    // Turned towards +x so that the velocity check can tell the machine's own forward from the
    // world's +z.
    v.transform().setRotation(lv::Quat::angleAxis(90, lv::Vec3::up()));
    f.frames(2);
    v.setSpeed(15.0f);
    f.frames(1);
    EXPECT_NEAR(v.forwardSpeedKmh(), 15.0f, 0.2f);
    // 15 km/h is 4.17 m/s, nearly all of which has to lie along +x.
    EXPECT_GT(v.gameObject().getComponent<lv::Rigidbody>()->velocity().x, 4.0f);
    v.setSpeed(0.0f);
    f.frames(1);
    EXPECT_LT(v.speed(), 0.05f);
}

}  // namespace
