/*
 * Checks how the vehicle service picks the player's vehicle, routes engine and drive commands to
 * it, and finds the scene's camera. Most cases start from a yard with two vehicles of which only
 * the tractor is marked, then move control with activate() and look at both vehicles. The last
 * case round-trips control mode names and needs no scene.
 */
#include <gtest/gtest.h>

#include "platform/vehicle/ControlMode.h"
#include "platform/vehicle/VehicleCamera.h"
#include "platform/vehicle/VehicleTestKit.h"

using lv::VehicleKind;
using lv::test::DrivingFixture;

namespace {

// The truck stands 10 units to the side and stays unmarked, so a command that reaches the wrong
// vehicle shows on it.
struct Yard : DrivingFixture {
    lv::VehicleController* tractor = nullptr;
    lv::VehicleController* truck = nullptr;
    Yard() {
        open([&](lv::Scene& s) {
            lv::test::makeGround(s);
            tractor = &lv::test::makeVehicle(s, "Tractor", VehicleKind::Tractor);
            tractor->isPlayerVehicle = true;
            truck = &lv::test::makeVehicle(s, "Truck", VehicleKind::Truck, {10, 0, 0});
        });
    }
};

TEST(VehicleService, ThePlayerVehicleIsTheMarkedActiveOne) {
    Yard y;
    EXPECT_EQ(lv::VehicleService::of(y.engine), &y.service);
    EXPECT_EQ(y.service.activePlayerVehicle(), y.tractor);
    y.tractor->gameObject().setActive(false);
    // The mark alone is not enough: with its object inactive the tractor no longer counts, and
    // engine commands report false because nobody takes them.
    EXPECT_EQ(y.service.activePlayerVehicle(), nullptr);
    EXPECT_FALSE(y.service.setEngineOn(false));

    y.service.activate(*y.tractor);  // switches its object back on
    EXPECT_TRUE(y.tractor->gameObject().activeSelf());
    EXPECT_EQ(y.service.activePlayerVehicle(), y.tractor);

    y.service.activate(*y.truck);
    EXPECT_EQ(y.service.activePlayerVehicle(), y.truck);
    // Activation hands over both mark and control, so two vehicles never hold them at once here.
    EXPECT_FALSE(y.tractor->isPlayerVehicle);
    EXPECT_FALSE(y.tractor->canControl);
    EXPECT_TRUE(y.truck->canControl);
    EXPECT_TRUE(y.service.setEngineOn(false));
    EXPECT_FALSE(y.truck->engineRunning);
    // The tractor's engine still runs, which shows that the switch-off went to the truck alone.
    EXPECT_TRUE(y.tractor->engineRunning);
}

TEST(VehicleService, InputsReachOnlyThePlayerVehicleAndAreHeld) {
    Yard y;
    y.service.setInputs(1.0f, 2.0f);
    EXPECT_EQ(y.tractor->inputThrottle, 1.0f);
    EXPECT_EQ(y.tractor->inputSteer, 1.0f) << "limited to full lock";
    EXPECT_EQ(y.truck->inputThrottle, 0.0f);
    y.drive(3.0f);
    EXPECT_GT(y.tractor->speed(), 20.0f) << "held until the next drive command";
    EXPECT_LT(y.truck->speed(), 0.01f);

    y.service.activate(*y.truck);
    EXPECT_EQ(y.tractor->inputThrottle, 0.0f) << "the tractor lost its driver";
    // Reverse throttle on the truck must leave the tractor at the zero it was reset to.
    y.service.setInputs(-0.5f, 0.0f);
    EXPECT_EQ(y.truck->inputThrottle, -0.5f);
    EXPECT_EQ(y.tractor->inputThrottle, 0.0f);
    EXPECT_EQ(y.service.throttle(), -0.5f);
}

TEST(VehicleService, FindsTheActiveDrivingCameraOfTheScene) {
    DrivingFixture f;
    lv::VehicleCamera* camera = nullptr;
    f.open([&](lv::Scene& s) {
        camera = &s.createObject("Camera").addComponent<lv::VehicleCamera>();
    });
    EXPECT_EQ(f.service.findCamera(), camera);
    // The component still exists at this point, so a null result proves that inactive objects are
    // skipped.
    camera->gameObject().setActive(false);
    EXPECT_EQ(f.service.findCamera(), nullptr);
}

TEST(VehicleService, ControlModesHaveTheirWords) {
    for (lv::ControlMode m :
         {lv::ControlMode::Buttons, lv::ControlMode::Tilt, lv::ControlMode::SteeringWheel}) {
        lv::ControlMode back = lv::ControlMode::Buttons;
        ASSERT_TRUE(lv::parseControlMode(lv::controlModeName(m), back));
        EXPECT_EQ(back, m);
    }
    // Starts from a mode other than the default used above, so a failed parse that wrote a
    // fallback would be noticed.
    lv::ControlMode untouched = lv::ControlMode::Tilt;
    EXPECT_FALSE(lv::parseControlMode("Steering", untouched));
    EXPECT_EQ(untouched, lv::ControlMode::Tilt);
}

}  // namespace
