/*
 * Drives a single tractor under held full throttle and checks the complete contact log it leaves.
 * Trigger contacts are recorded on both sides, by the tractor and by each gate, so a missed,
 * doubled or reordered event breaks an exact list comparison. The resting pose is read last, once
 * the drive has ended.
 */
#include <gtest/gtest.h>

#include "platform/vehicle/VehicleTestKit.h"

using lv::test::ContactRecorder;
using lv::test::DrivingFixture;
using Events = std::vector<std::string>;

namespace {

// A tractor driven by inputs alone down a lane through three trigger volumes into a wall.
TEST(Driving, ARunThroughThreeTriggersIntoAWallGivesExactlyItsEventsInOrder) {
    DrivingFixture f;
    std::vector<ContactRecorder*> gates;
    f.open([&](lv::Scene& s) {
        lv::test::makeGround(s);
        for (int i = 1; i <= 3; ++i) {
            // Centres fall at z 15, 30 and 45, which leaves gaps long enough for the tractor to
            // exit one gate before entering the next.
            lv::GameObject& gate = lv::test::makeTrigger(
                s, "T" + std::to_string(i), {0, 1.5f, 15.0f * static_cast<float>(i)}, {8, 3, 2});
            gates.push_back(&gate.addComponent<ContactRecorder>());
        }
        lv::test::makeBox(s, "Wall", {0, 1.5f, 62}, {12, 3, 1}, false);
        lv::VehicleController& tractor =
            lv::test::makeVehicle(s, "Tractor", lv::VehicleKind::Tractor);
        tractor.isPlayerVehicle = true;
        tractor.gameObject().addComponent<ContactRecorder>();
    });
    f.service.setInputs(1.0f, 0.0f);
    f.drive(20.0f);

    lv::GameObject& tractor = *f.engine.find("Tractor");
    // Comparing whole lists means a repeated contact, such as a second collision:Ground, fails
    // too.
    EXPECT_EQ(tractor.getComponent<ContactRecorder>()->events(),
              (Events{"collision:Ground", "enter:T1", "exit:T1", "enter:T2", "exit:T2", "enter:T3",
                      "exit:T3", "collision:Wall"}));
    for (ContactRecorder* gate : gates) {
        EXPECT_EQ(gate->events(), (Events{"enter:Tractor", "exit:Tractor"}))
            << gate->gameObject().name();
    }
    // Stopped by the wall, still pushing against it.
    EXPECT_NEAR(tractor.transform().position().z, 62.0f - 0.5f - 2.5f, 0.1f);
    EXPECT_LT(f.service.activePlayerVehicle()->speed(), 0.5f);
    EXPECT_NEAR(tractor.transform().up().y, 1.0f, 0.01f);
}

}  // namespace
