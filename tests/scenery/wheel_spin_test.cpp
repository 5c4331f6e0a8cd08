/*
 * Checks how wheels roll and steer when their machine is moved by hand. The rig hangs two wheels
 * under a machine with a VehicleController and steps one frame, so the wheels have started before
 * a test begins. A test then shifts the machine or sets the steering input, steps frames, and
 * reads the angles that the wheels report.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "platform/vehicle/VehicleController.h"
#include "scenery/WheelSpin.h"
#include "support/EngineFixture.h"

namespace lv {
namespace {

// A machine facing +z with a rear wheel and a steering front wheel, moved by hand.
struct WheelRig : test::EngineFixture {
    GameObject* machine = nullptr;
    VehicleController* controller = nullptr;
    WheelSpin* rear = nullptr;
    WheelSpin* front = nullptr;

    WheelRig() {
        open([this](Scene& s) {
            machine = &s.createObject("Machine");
            controller = &machine->addComponent<VehicleController>();
            GameObject& r = s.createObject("Rear", machine);
            rear = &r.addComponent<WheelSpin>();
            rear->radius = 0.5f;
            GameObject& f = s.createObject("Front", machine);
            front = &f.addComponent<WheelSpin>();
            front->radius = 0.5f;
            front->steers = true;
        });
        frames(1);
    }
    // Moves along the machine's own forward and steps a frame after each move, so the wheels see
    // the distance in small parts. A negative distance reverses.
    void roll(float metresPerFrame, int n) {
        for (int i = 0; i < n; ++i) {
            machine->transform().setPosition(machine->transform().position() +
                                             machine->transform().forward() * metresPerFrame);
            frames(1);
        }
    }
};

TEST(WheelSpin, TurnsByTheDistanceRolledAndBackWhenReversing) {
    WheelRig rig;
    // pi/4 m on a 0.5 m wheel: a quarter turn.
    rig.roll(Mathf::PI / 40.0f, 10);
    EXPECT_NEAR(rig.rear->spinDegrees(), 90.0f, 0.5f);
    // The angle is signed, so rolling the same pi/4 m backwards takes the quarter turn off again.
    rig.roll(-Mathf::PI / 40.0f, 10);
    EXPECT_NEAR(rig.rear->spinDegrees(), 0.0f, 0.5f);
    // Sliding sideways does not turn the wheels.
    for (int i = 0; i < 10; ++i) {
        rig.machine->transform().setPosition(rig.machine->transform().position() +
                                             Vec3::right() * 0.3f);
        rig.frames(1);
    }
    EXPECT_NEAR(rig.rear->spinDegrees(), 0.0f, 0.5f);
}

TEST(WheelSpin, OnlySteeringWheelsFollowTheSteering) {
    WheelRig rig;
    rig.controller->inputSteer = 1.0f;
    // One second gives the wheel time to settle at its angle before it is read.
    rig.frames(60);
    EXPECT_NEAR(rig.front->steerDegrees(), rig.front->maxSteer, 0.5f);
    EXPECT_EQ(rig.rear->steerDegrees(), 0.0f);
    rig.controller->inputSteer = -0.5f;
    rig.frames(60);
    EXPECT_NEAR(rig.front->steerDegrees(), -0.5f * rig.front->maxSteer, 0.5f);
}

}  // namespace
}  // namespace lv
