/*
 * Pins the scalar math helpers to exact results at their edges: clamped parameters, empty ranges,
 * angles crossing 0/360, negative input and ties in rounding. Most checks use values that floats
 * hold exactly, so they compare with EXPECT_EQ. The smoothing test instead runs many frames and
 * checks bounds.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

namespace lv {
namespace {

TEST(Mathf, ClampAndInterpolation) {
    EXPECT_EQ(Mathf::clamp(5.0f, 0.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::clamp(-1, 0, 3), 0);
    EXPECT_EQ(Mathf::clamp01(1.5f), 1.0f);
    EXPECT_EQ(Mathf::lerp(2, 4, 0.5f), 3.0f);
    // t = 3 is clamped to 1 and gives the end value; unclamped it is 2 + (4 - 2) * 3 = 8.
    EXPECT_EQ(Mathf::lerp(2, 4, 3), 4.0f);
    EXPECT_EQ(Mathf::lerpUnclamped(2, 4, 3), 8.0f);
    EXPECT_EQ(Mathf::inverseLerp(2, 4, 3), 0.5f);
    EXPECT_EQ(Mathf::inverseLerp(2, 4, 9), 1.0f);
    // An empty range gives 0 instead of dividing by zero.
    EXPECT_EQ(Mathf::inverseLerp(2, 2, 9), 0.0f);
    EXPECT_EQ(Mathf::smoothStep(0, 10, 0), 0.0f);
    EXPECT_EQ(Mathf::smoothStep(0, 10, 0.5f), 5.0f);
    EXPECT_EQ(Mathf::smoothStep(0, 10, 2), 10.0f);
    // The curve is 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125 = 0.15625, times 10.
    EXPECT_NEAR(Mathf::smoothStep(0, 10, 0.25f), 1.5625f, 1e-5f);
}

TEST(Mathf, AnglesAcrossTheSeam) {
    EXPECT_EQ(Mathf::deltaAngle(350, 10), 20.0f);
    EXPECT_EQ(Mathf::deltaAngle(10, 350), -20.0f);
    // An exact half turn comes out as +180, not -180.
    EXPECT_EQ(Mathf::deltaAngle(0, 180), 180.0f);
    EXPECT_EQ(Mathf::deltaAngle(-720, 90), 90.0f);
    EXPECT_EQ(Mathf::deltaAngle(30, 30 + 3 * 360), 0.0f);

    EXPECT_EQ(Mathf::lerpAngle(350, 10, 0.5f), 360.0f);  // not wrapped: 0 and 360 are one angle
    // The shorter way from 10 to 350 is -20, and half of it leads to 0.
    EXPECT_EQ(Mathf::lerpAngle(10, 350, 0.5f), 0.0f);
    EXPECT_EQ(Mathf::lerpAngle(350, 10, 2), 370.0f);  // t clamped

    EXPECT_EQ(Mathf::moveTowardsAngle(350, 10, 5), 355.0f);
    // Only 20 degrees remain, less than the step of 30, so the target itself is returned: 10, not
    // 370.
    EXPECT_EQ(Mathf::moveTowardsAngle(350, 10, 30), 10.0f);
    EXPECT_EQ(Mathf::moveTowards(1, 2, 0.25f), 1.25f);
    EXPECT_EQ(Mathf::moveTowards(1, 2, 5), 2.0f);
    EXPECT_EQ(Mathf::moveTowards(1, -2, 1), 0.0f);
}

TEST(Mathf, RepeatAndPingPong) {
    EXPECT_EQ(Mathf::repeat(370, 360), 10.0f);
    // Unlike fmod, the result is never negative here: -10 lies 350 into the previous turn.
    EXPECT_EQ(Mathf::repeat(-10, 360), 350.0f);
    EXPECT_EQ(Mathf::repeat(5, 0), 0.0f);
    const float expected[] = {0, 1, 2, 1, 0, 1, 2};
    for (int t = 0; t < 7; ++t) EXPECT_EQ(Mathf::pingPong(float(t), 2), expected[t]) << t;
    EXPECT_EQ(Mathf::pingPong(2.5f, 2), 1.5f);
    // The wave has period 4, so -1 is the same as 3, which is on the way back down at 1.
    EXPECT_EQ(Mathf::pingPong(-1, 2), 1.0f);
}

TEST(Mathf, RoundsHalvesToEven) {
    EXPECT_EQ(Mathf::roundToInt(2.5f), 2);
    EXPECT_EQ(Mathf::roundToInt(3.5f), 4);
    EXPECT_EQ(Mathf::roundToInt(-2.5f), -2);
    EXPECT_EQ(Mathf::roundToInt(-3.5f), -4);
    EXPECT_EQ(Mathf::roundToInt(0.5f), 0);
    EXPECT_EQ(Mathf::roundToInt(1.5f), 2);
    EXPECT_EQ(Mathf::roundToInt(2.4999f), 2);
    EXPECT_EQ(Mathf::roundToInt(2.5001f), 3);
    EXPECT_EQ(Mathf::roundToInt(-0.4f), 0);
    EXPECT_EQ(Mathf::roundToInt(42.7f), 43);  // 0.427 fill x 100 -> "43%"
    EXPECT_EQ(Mathf::round(2.5f), 2.0f);
    EXPECT_EQ(Mathf::round(-1.5f), -2.0f);
}

TEST(Mathf, SignAndApproximately) {
    // Zero counts as positive, so sign never returns 0 in these cases.
    EXPECT_EQ(Mathf::sign(0), 1.0f);
    EXPECT_EQ(Mathf::sign(3), 1.0f);
    EXPECT_EQ(Mathf::sign(-0.1f), -1.0f);
    EXPECT_TRUE(Mathf::approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_TRUE(Mathf::approximately(0.0f, 0.0f));
    EXPECT_FALSE(Mathf::approximately(1.0f, 1.001f));
    EXPECT_NEAR(Mathf::Deg2Rad * 180.0f, Mathf::PI, 1e-6f);
    EXPECT_NEAR(Mathf::Rad2Deg * Mathf::PI, 180.0f, 1e-4f);
    EXPECT_GT(Mathf::Epsilon, 0.0f);
}

TEST(Mathf, SmoothDampSettlesWithoutOvershoot) {
    float position = 0;
    float velocity = 0;
    float previous = position;
    for (int frame = 0; frame < 120; ++frame) {
        // velocity is both read and updated by the call, so it must persist from one frame to the
        // next.
        position = Mathf::smoothDamp(position, 10, velocity, 0.3f, Mathf::Infinity, 1.0f / 60);
        EXPECT_GE(position, previous);
        EXPECT_LE(position, 10.0f);
        previous = position;
    }
    EXPECT_NEAR(position, 10.0f, 0.01f);

    // The speed limit holds the approach back.
    position = 0;
    // The velocity left from the first run would otherwise carry into this one.
    velocity = 0;
    for (int frame = 0; frame < 60; ++frame)
        position = Mathf::smoothDamp(position, 100, velocity, 0.1f, 5, 1.0f / 60);
    // 60 frames of 1/60 s at no more than 5 units per second cover about 5 units; the lower bound
    // allows for the time spent speeding up.
    EXPECT_LE(position, 5.5f);
    EXPECT_GT(position, 4.0f);

    // No time passing, no movement.
    velocity = 3;
    // A zero time step must leave the velocity as it was, not derive a new one by dividing by
    // zero.
    EXPECT_EQ(Mathf::smoothDamp(1, 100, velocity, 0.1f, 5, 0), 1.0f);
    EXPECT_EQ(velocity, 3.0f);
}

}  // namespace
}  // namespace lv
