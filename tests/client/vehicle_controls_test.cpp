#include "app/client/VehicleControls.h"

#include <gtest/gtest.h>

namespace lv {
namespace {

TEST(VehicleControls, WheelTurnsWithTheDragAndStopsAtItsLock) {
    const Vec2 c{100, 100};
    // From the top of the wheel to its right side: a quarter turn clockwise, steering right.
    EXPECT_NEAR(VehicleControls::wheelTurn(c, {100, 50}, {150, 100}, 0), 90.0f, 1e-3f);
    EXPECT_NEAR(VehicleControls::wheelTurn(c, {100, 50}, {50, 100}, 0), -90.0f, 1e-3f);
    // A second grab carries on from where the wheel was, up to the lock.
    EXPECT_FLOAT_EQ(VehicleControls::wheelTurn(c, {100, 50}, {150, 100}, 90), VehicleControls::maxWheelDegrees);
    // Across the left side, where the angle wraps, a small drag stays a small turn.
    EXPECT_NEAR(VehicleControls::wheelTurn(c, {50, 99}, {50, 101}, 0), -2.29f, 0.05f);
}

TEST(VehicleControls, ButtonsModeHoldsPedalsAndSteering) {
    VehicleControls v;
    v.layout({1280, 720}, ControlMode::Buttons);
    EXPECT_FALSE(v.pointerDown({640, 100}));  // open ground: not a control
    EXPECT_TRUE(v.pointerDown({1180, 640}));  // accelerate, bottom right
    EXPECT_FLOAT_EQ(v.throttle(), 1.0f);
    v.pointerUp();
    EXPECT_FLOAT_EQ(v.throttle(), 0.0f);
    EXPECT_TRUE(v.pointerDown({80, 640}));  // steer left, bottom left
    EXPECT_FLOAT_EQ(v.steer(), -1.0f);
    v.pointerUp();
    EXPECT_TRUE(v.pointerDown({230, 640}));
    EXPECT_FLOAT_EQ(v.steer(), 1.0f);
    v.pointerUp();
    EXPECT_FLOAT_EQ(v.steer(), 0.0f);
}

TEST(VehicleControls, TiltAndWheelModesSteerByThePointer) {
    VehicleControls v;
    v.layout({1280, 720}, ControlMode::Tilt);
    ASSERT_TRUE(v.pointerDown({640, 600}));
    EXPECT_FLOAT_EQ(v.steer(), 0.0f);
    v.pointerMove({1280, 600});
    EXPECT_FLOAT_EQ(v.steer(), 1.0f);
    v.pointerMove({640 - 0.175f * 1280, 600});
    EXPECT_NEAR(v.steer(), -0.5f, 1e-4f);
    v.pointerUp();
    EXPECT_FLOAT_EQ(v.steer(), 0.0f);
    EXPECT_FALSE(v.pointerDown({640, 100}));  // the upper half is the game's

    v.layout({1280, 720}, ControlMode::SteeringWheel);
    // The wheel sits bottom left; grab its top and drag round to its right.
    const Vec2 centre{24 + 110, 720 - 24 - 110};
    ASSERT_TRUE(v.pointerDown({centre.x, centre.y - 100}));
    v.pointerMove({centre.x + 100, centre.y});
    EXPECT_NEAR(v.steer(), 90.0f / VehicleControls::maxWheelDegrees, 1e-3f);
    v.pointerUp();
    EXPECT_FLOAT_EQ(v.steer(), 0.0f);  // springs back
}

}  // namespace
}  // namespace lv
