/*
 * Checks where the vehicle camera stands and looks, by moving its target, running frames and
 * reading the camera's transform. Each test builds a scene with a bare target object and a camera
 * with zero pitch, so expected positions follow from 7 m behind and 2 m above. Placement at once,
 * easing, pause, the fallback to the active vehicle and loss of the target are covered.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/vehicle/VehicleCamera.h"
#include "platform/vehicle/VehicleTestKit.h"

using lv::Vec3;
using lv::test::DrivingFixture;

namespace {

struct Shot : DrivingFixture {
    lv::VehicleCamera* camera = nullptr;
    lv::GameObject* target = nullptr;
    explicit Shot(bool withTarget = true) {
        // The scene owns both objects, and the fixture keeps plain pointers to them for the tests.
        open([&](lv::Scene& s) {
            target = &s.createObject("Target");
            camera = &s.createObject("Camera").addComponent<lv::VehicleCamera>();
            camera->pitchAngle = 0.0f;
            if (withTarget) camera->target = target;
        });
    }
    Vec3 at() const { return camera->transform().position(); }
};

void expectNear(const Vec3& a, const Vec3& b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(VehicleCamera, SitsBehindAndAboveItsTargetLookingAtIt) {
    Shot s;
    s.target->transform().setRotation(lv::Quat::angleAxis(90, Vec3::up()));  // facing +x
    s.frames(1);
    expectNear(s.at(), {-7, 2, 0});
    // The camera aims at a point 1 m above the target's origin.
    const Vec3 look = (Vec3{0, 1, 0} - s.at()).normalized();
    expectNear(s.camera->transform().forward(), look);

    s.camera->pitchAngle = 20.0f;  // raised on its orbit
    // Skips the easing, so one frame is enough to reach the new orbit: about (-6.58, 4.39, 0) at
    // 20 degrees.
    s.camera->snap();
    s.frames(1);
    const float r = 20.0f * lv::Mathf::Deg2Rad;
    expectNear(s.at(), {-7 * std::cos(r), 2 + 7 * std::sin(r), 0});

    // The sign flips the side. With the 20 degree pitch still set, x is 8 * cos 20, about 7.5,
    // hence the bound of 7.
    s.camera->distance = -8.0f;  // in front, looking back
    s.camera->snap();
    s.frames(1);
    EXPECT_GT(s.at().x, 7.0f);
    EXPECT_LT(s.camera->transform().forward().x, 0.0f);
}

TEST(VehicleCamera, EasesAfterAMovingTargetAndArrives) {
    Shot s;
    s.frames(1);
    s.target->transform().setPosition({10, 0, 0});
    s.frames(1);
    EXPECT_GT(s.at().x, 0.5f);
    EXPECT_LT(s.at().x, 5.0f) << "eases, does not jump";
    s.frames(180);
    expectNear(s.at(), {10, 2, -7});
    s.engine.time().timeScale = 0.0f;  // paused: it stays
    s.target->transform().setPosition({20, 0, 0});
    s.frames(10);
    expectNear(s.at(), {10, 2, -7});
}

TEST(VehicleCamera, WithoutATargetItFollowsThePlayersVehicle) {
    Shot s(false);
    s.frames(2);
    expectNear(s.at(), {0, 0, 0});  // nothing to follow yet
    lv::VehicleController& v = lv::test::makeVehicle(*s.engine.activeScene(), "Tractor",
                                                     lv::VehicleKind::Tractor, {30, 0, 0});
    s.service.activate(v);
    // One frame covers the 30 m, so a newly found vehicle is taken up at once and not eased
    // towards.
    s.frames(1);
    expectNear(s.at(), {30, 2, -7}, 0.01f);  // it settles a little into the ground
}

TEST(VehicleCamera, ADestroyedTargetLeavesTheCameraWhereItWas) {
    Shot s;
    s.target->transform().setPosition({5, 0, 0});
    s.frames(1);
    // The fixture's own target pointer must not be used after this.
    s.engine.destroy(*s.target);
    s.frames(3);
    expectNear(s.at(), {5, 2, -7});
}

}  // namespace
