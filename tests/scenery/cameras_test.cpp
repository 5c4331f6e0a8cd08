/*
 * Builds small scenes around the camera components, steps a counted number of frames and compares
 * the resulting pose with values worked out by hand. The two rigs open their scene in the
 * constructor and keep pointers into it, so a test can change fields before the next frame. Touch
 * tests feed fingers to the engine's input and step one frame each time, while the preset and
 * TPSOne tests call the component directly and step none. The drag, pinch and TPSOne tables build
 * a fresh engine per row, because offsets, angles and field of view carry over; the preset steps
 * share one rig because that carry-over is what they check.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Quat.h"
#include "engine/render/Camera.h"
#include "scenery/CameraRotation.h"
#include "scenery/CameraSmoothFollow.h"
#include "scenery/OrbitCamera.h"
#include "support/EngineFixture.h"

using lv::Vec2;
using lv::Vec3;

namespace {

// Degrees between the camera's forward axis and the direction to a point.
float offAxis(const lv::GameObject& camera, Vec3 point) {
    // The direction runs from the camera to the point; subtracted the other way round, a camera
    // looking straight at the point would measure about 180 degrees instead of 0.
    return Vec3::angle(camera.transform().forward(), point - camera.transform().position());
}

// The camera stands at {1, 2, -9} and the target at {1, 0, 1}, and their difference is the {0, 2,
// -10} that the tests expect as the starting offset. The pointers are null until the callback
// given to open fills them.
struct OrbitRig : lv::test::EngineFixture {
    lv::GameObject* target = nullptr;
    lv::GameObject* cameraObject = nullptr;
    lv::Camera* camera = nullptr;
    lv::CameraRotation* rotation = nullptr;

    OrbitRig() {
        open([this](lv::Scene& s) {
            target = &s.createObject("Target");
            target->transform().setPosition({1, 0, 1});
            cameraObject = &s.createObject("Camera");
            cameraObject->transform().setPosition({1, 2, -9});
            camera = &cameraObject->addComponent<lv::Camera>();
            rotation = &cameraObject->addComponent<lv::CameraRotation>();
            rotation->target = target;
        });
        // A frame without touches runs before any test acts, so the first touch frame is not also
        // the component's first frame.
        frames(1);
    }
    void touchFrame(std::vector<lv::Touch> touches) {
        engine.input().setTouches(touches);
        frames(1);
    }
    static lv::Touch finger(int id, Vec2 position, Vec2 delta) {
        lv::Touch t;
        t.fingerId = id;
        t.position = position;
        t.deltaPosition = delta;
        t.phase = lv::TouchPhase::Moved;
        return t;
    }
};

}  // namespace

TEST(CameraRotation, StartsLookingAtItsTargetFromWhereItStands) {
    OrbitRig rig;
    EXPECT_EQ(rig.rotation->_cameraOffset, (Vec3{0, 2, -10}));
    EXPECT_LT(offAxis(*rig.cameraObject, {1, 0, 1}), 0.01f);
}

TEST(CameraRotation, OneFingerOrbitsAtMostFiveDegreesPerFrame) {
    struct Case {
        float dragX;
        float degreesPerFrame;
    };
    // The drag is capped at one pixel either way and then turned into 5 degrees per pixel: 300
    // counts as 1 and gives 5, -4000 counts as -1 and gives -5, while 0.4 stays below the cap and
    // gives 2.
    for (const Case& c :
         {Case{300.0f, 5.0f}, Case{-4000.0f, -5.0f}, Case{0.4f, 2.0f}, Case{1.0f, 5.0f}}) {
        OrbitRig rig;
        for (int i = 0; i < 6; ++i) rig.touchFrame({OrbitRig::finger(0, {400, 300}, {c.dragX, 0})});
        // Six equal frames add up, so the 0.4 pixel row ends 12 degrees round and the capped rows
        // 30. Turning about the up axis leaves the height alone, which is why y is compared with a
        // plain 2.
        const Vec3 expected =
            lv::Quat::angleAxis(6 * c.degreesPerFrame, Vec3::up()) * Vec3{0, 2, -10};
        const Vec3 offset = rig.rotation->_cameraOffset;
        EXPECT_NEAR(offset.x, expected.x, 1e-3f) << c.dragX;
        EXPECT_NEAR(offset.y, 2.0f, 1e-4f) << c.dragX;
        EXPECT_NEAR(offset.z, expected.z, 1e-3f) << c.dragX;
        // The camera trails the orbit at its smoothness and keeps facing the target.
        EXPECT_LT(offAxis(*rig.cameraObject, {1, 0, 1}), 0.01f) << c.dragX;
        // A turn does not change the offset's length, so the distance stays near sqrt(0 + 4 +
        // 100), about 10.2. The tolerance is wide because the camera itself is still catching up
        // with the offset.
        EXPECT_NEAR(Vec3::distance(rig.cameraObject->transform().position(), {1, 0, 1}),
                    std::sqrt(104.0f), 0.5f)
            << c.dragX;
    }
}

TEST(CameraRotation, DragIsIgnoredWhenRotationIsOffAndNeitherDragNorPinchZooms) {
    OrbitRig rig;
    rig.rotation->enableRotation = false;
    const Vec3 before = rig.cameraObject->transform().position();
    rig.touchFrame({OrbitRig::finger(0, {400, 300}, {50, 0})});
    EXPECT_EQ(rig.rotation->_cameraOffset, (Vec3{0, 2, -10}));
    EXPECT_EQ(rig.cameraObject->transform().position(), before);
    EXPECT_EQ(rig.camera->fieldOfView, 60.0f);
    // Three fingers do nothing either.
    rig.rotation->enableRotation = true;
    // Rotation is on again by now, so only the number of fingers can be what keeps the offset and
    // the field of view still.
    rig.touchFrame({OrbitRig::finger(0, {1, 1}, {9, 0}), OrbitRig::finger(1, {5, 5}, {9, 0}),
                    OrbitRig::finger(2, {9, 9}, {9, 0})});
    EXPECT_EQ(rig.camera->fieldOfView, 60.0f);
    EXPECT_EQ(rig.rotation->_cameraOffset, (Vec3{0, 2, -10}));
}

TEST(CameraRotation, PinchZoomsByHalfADegreePerPixelWithinItsLimits) {
    struct Case {
        float startFov;
        float spreadEachFinger;  // pixels each finger moved apart this frame (negative: together)
        float fov;
    };
    // Both fingers move, so the gap changes by twice the spread: 10 each is 20 pixels, or 10
    // degrees, and 60 narrows to 50. The last three rows would leave the range and stop at its
    // ends: 5 - 100 stops at 0.1, 170 + 100 at 179.9, and 0.1 - 3 stays at 0.1.
    for (const Case& c : {Case{60, 10, 50}, Case{60, -10, 70}, Case{5, 100, 0.1f},
                          Case{170, -100, 179.9f}, Case{0.1f, 3, 0.1f}}) {
        OrbitRig rig;
        rig.camera->fieldOfView = c.startFov;
        const float s = c.spreadEachFinger;
        // Fingers 300 px apart now; they were 2 * s nearer a frame ago.
        rig.touchFrame(
            {OrbitRig::finger(0, {250, 400}, {-s, 0}), OrbitRig::finger(1, {550, 400}, {s, 0})});
        EXPECT_NEAR(rig.camera->fieldOfView, c.fov, 1e-4f) << c.startFov << " " << s;
    }
}

namespace {

// Unlike OrbitRig, this one steps no frame in its constructor, so a test's first frame is the
// first the follow camera gets and its easing can be checked from the exact starting pose.
struct FollowRig : lv::test::EngineFixture {
    lv::GameObject* target = nullptr;
    lv::GameObject* cameraObject = nullptr;
    lv::CameraSmoothFollow* follow = nullptr;

    explicit FollowRig(bool withTarget = true) {
        open([&](lv::Scene& s) {
            target = &s.createObject("Tractor");
            target->transform().setPosition({3, 1, 4});
            target->transform().setEulerAngles({0, 90, 0});
            cameraObject = &s.createObject("Camera");
            cameraObject->transform().setPosition({0, 20, 0});
            cameraObject->transform().setEulerAngles({0, 350, 0});
            follow = &cameraObject->addComponent<lv::CameraSmoothFollow>();
            if (withTarget) follow->target = target;
        });
    }
};

}  // namespace

TEST(CameraSmoothFollow, PresetsCycleFromAFreshCamera) {
    FollowRig rig;
    struct Step {
        float distance, height;
        int counterAfter;
    };
    // The counter names the preset that the next call applies, and the fourth call wraps it to 0.
    // The fifth step repeats the first to show that the cycle closes.
    const Step steps[] = {{5, 0, 1}, {0, 5, 2}, {10, 5, 3}, {5.4f, 2, 0}, {5, 0, 1}};
    for (const Step& s : steps) {
        rig.follow->cameraChange();
        EXPECT_FLOAT_EQ(rig.follow->distance, s.distance);
        EXPECT_FLOAT_EQ(rig.follow->height, s.height);
        EXPECT_EQ(rig.follow->CameraCounter, s.counterAfter);
    }
    // A counter set out of range starts the cycle over.
    rig.follow->CameraCounter = 7;
    rig.follow->cameraChange();
    EXPECT_FLOAT_EQ(rig.follow->distance, 5.0f);
    EXPECT_EQ(rig.follow->CameraCounter, 1);
}

TEST(CameraSmoothFollow, WithoutATargetTheCameraStaysPut) {
    FollowRig rig(false);
    rig.frames(30);
    EXPECT_EQ(rig.cameraObject->transform().position(), (Vec3{0, 20, 0}));
}

TEST(CameraSmoothFollow, EasesBehindAndAboveTheTargetAlongTheShorterTurn) {
    FollowRig rig;
    rig.frames(1);
    // From 350 toward 90 the shorter way runs up through 0: 100 degrees by 3/60 of the way.
    EXPECT_NEAR(rig.cameraObject->transform().eulerAngles().y, 355.0f, 0.01f);
    // The height aims at 6, the target's 1 plus the default 5, and covers 2/60 of the gap in a
    // frame: 20 - 14 * 2 / 60 is about 19.53.
    EXPECT_NEAR(rig.cameraObject->transform().position().y, 20.0f + (6.0f - 20.0f) * 2.0f / 60.0f,
                1e-3f);

    // Each frame closes only a fraction of what is left, so the camera nears its place without a
    // fixed arrival time; after 600 more frames the remainder is far below the tolerances.
    rig.frames(600);
    // The tractor faces +x: the camera ends 10 behind it on -x, 5 above it, looking at it.
    const Vec3 p = rig.cameraObject->transform().position();
    EXPECT_NEAR(p.x, 3.0f - 10.0f, 1e-2f);
    EXPECT_NEAR(p.y, 1.0f + 5.0f, 1e-2f);
    EXPECT_NEAR(p.z, 4.0f, 1e-2f);
    EXPECT_LT(offAxis(*rig.cameraObject, {3, 1, 4}), 0.01f);
}

TEST(OrbitCamera, TPSOneFacesThePlayerAndResetsTheOrbitOnlyWhenComingFromAnotherView) {
    struct Case {
        int lastDirection;
        float orbitAfter;
        int directionAfter;
    };
    // With lastDirection 2 the view is a new one, so both orbit angles drop to 0 and direction
    // becomes 1. With lastDirection 1 the view is already current, and the player's 30 degrees and
    // direction 4 must survive.
    for (const Case& c : {Case{2, 0.0f, 1}, Case{1, 30.0f, 4}}) {
        lv::test::EngineFixture f;
        lv::OrbitCamera* orbit = nullptr;
        lv::GameObject* car = nullptr;
        f.open([&](lv::Scene& s) {
            car = &s.createObject("Car");
            car->transform().setPosition({10, 0, 5});
            orbit = &s.createObject("Camera").addComponent<lv::OrbitCamera>();
            orbit->playerCar = car;
        });
        orbit->lastDirection = c.lastDirection;
        // The starting 4 differs from the 1 that a reset writes, so an untouched direction can be
        // told from a rewritten one.
        orbit->direction = 4;
        orbit->orbitX = 30.0f;
        orbit->orbitY = 30.0f;
        orbit->TPSOne();
        EXPECT_EQ(orbit->lastDirection, 1);
        EXPECT_EQ(orbit->direction, c.directionAfter);
        EXPECT_EQ(orbit->orbitX, c.orbitAfter);
        EXPECT_EQ(orbit->orbitY, c.orbitAfter);
        EXPECT_LT(offAxis(orbit->gameObject(), {10, 0, 5}), 0.01f);
    }
}
