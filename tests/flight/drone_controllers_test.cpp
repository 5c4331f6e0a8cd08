#include <gtest/gtest.h>

#include "engine/physics/BulletPhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "flight/DroneController.h"
#include "flight/dronecontrollerbyme.h"
#include "support/EngineFixture.h"

namespace {

struct DroneWorld : lv::test::EngineFixture {
    lv::BulletPhysicsWorld physics{engine};
    lv::GameObject* drone = nullptr;
    lv::Rigidbody* body = nullptr;

    template <class Controller>
    Controller& build(lv::Vec3 yawPitchRoll = {}, bool gravity = false) {
        Controller* made = nullptr;
        open([&](lv::Scene& s) {
            drone = &s.createObject("Drone");
            drone->transform().setEulerAngles(yawPitchRoll);
            body = &drone->addComponent<lv::Rigidbody>();
            body->useGravity = gravity;
            made = &drone->addComponent<Controller>();
        });
        return *made;
    }
};

void expectNear(lv::Vec3 a, lv::Vec3 b, float tolerance, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
    EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

}  // namespace

TEST(dronecontrollerbyme, HeldButtonsDriveTheOwnAxesAtFrameTimeTimesSpeed) {
    // At 60 frames per second and speed 10 a held axis settles at 10/60 units per second.
    constexpr float v = 10.0f / 60.0f;
    struct Case {
        const char* name;
        std::vector<const char*> hold;
        lv::Vec3 euler;
        lv::Vec3 velocity;
        lv::Vec3 dirs;  // dir, dirUpDown, dirforwardbackward
    };
    const std::vector<Case> cases = {
        {"right", {"RightButton_Down"}, {}, {v, 0, 0}, {1, 0, 0}},
        {"left", {"LeftButton_Down"}, {}, {-v, 0, 0}, {-1, 0, 0}},
        {"up and forward", {"UP_Down", "forward_Down"}, {}, {0, v, v}, {0, 1, 1}},
        {"down and back", {"Down_Down", "back_Down"}, {}, {0, -v, -v}, {0, -1, -1}},
        // Turned a quarter to the right, its own right points along the world's back.
        {"right, turned", {"RightButton_Down"}, {0, 90, 0}, {0, 0, -v}, {1, 0, 0}},
        {"left and right", {"LeftButton_Down", "RightButton_Down"}, {}, {0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        DroneWorld w;
        auto& drone = w.build<lv::dronecontrollerbyme>(c.euler);
        for (const char* op : c.hold) ASSERT_TRUE(drone.call(op)) << op;
        w.frames(60);
        expectNear(w.body->velocity(), c.velocity, 1e-3f, c.name);
        EXPECT_EQ(drone.dir, static_cast<int>(c.dirs.x)) << c.name;
        EXPECT_EQ(drone.dirUpDown, static_cast<int>(c.dirs.y)) << c.name;
        EXPECT_EQ(drone.dirforwardbackward, static_cast<int>(c.dirs.z)) << c.name;
        const lv::Vec3 before = w.drone->transform().position();
        w.frames(60);
        expectNear(w.drone->transform().position() - before, c.velocity, 5e-3f, c.name);
    }
}

TEST(dronecontrollerbyme, ReleasedButtonsBrakeNoFasterThanTheLimitPerFrame) {
    DroneWorld w;
    auto& drone = w.build<lv::dronecontrollerbyme>();
    drone.maxVelocityChange = 1.0f;
    drone.RightButton_Down();
    drone.RightButton_Up();
    EXPECT_FALSE(drone.rightPressed);
    w.body->setVelocity({3.0f, 0.0f, -0.5f});
    // The first physics step falls in the second frame and carries the first frame's change:
    // one unit off the sideways speed, all of the small forward drift.
    w.frames(2);
    expectNear(w.body->velocity(), {2.0f, 0.0f, 0.0f}, 1e-3f, "after the first step");
    w.frames(10);
    expectNear(w.body->velocity(), {0.0f, 0.0f, 0.0f}, 1e-3f, "braked");
}

TEST(DroneController, PushesAddUpAndOnlyDragSlowsThem) {
    DroneWorld w;
    auto& drone = w.build<lv::DroneController>({}, true);
    w.frames(1);
    // Created, it stops falling and turning: it hovers where the pushes leave it.
    EXPECT_FALSE(w.body->useGravity);
    EXPECT_EQ(w.body->constraints & lv::RigidbodyConstraints::FreezeRotation,
              lv::RigidbodyConstraints::FreezeRotation);

    // One push of force 10 on a 1 kg body lasts one physics step.
    const float kick = drone.speed * lv::Time::fixedDeltaTime;
    drone.UPMovUP();
    w.frames(2);
    EXPECT_NEAR(w.body->velocity().y, kick, 1e-4f);
    drone.UPMovUP();
    drone.call("RightMovUp");
    w.frames(2);
    expectNear(w.body->velocity(), {kick, 2 * kick, 0}, 1e-4f, "two up, one right");
    w.frames(120);
    expectNear(w.body->velocity(), {kick, 2 * kick, 0}, 1e-4f, "coasting");

    drone.ReverseUP();
    drone.DownMovUp();
    drone.LeftMovUP();
    drone.forwardUP();
    w.frames(2);
    expectNear(w.body->velocity(), {0, kick, 0}, 1e-4f, "counter-pushes");

    w.body->drag = 1.0f;
    w.frames(120);
    EXPECT_LT(w.body->velocity().y, kick * 0.5f);
}
