#include <gtest/gtest.h>

#include "engine/physics/PhysicsTestKit.h"

using lv::test::ContactRecorder;
using lv::test::PhysicsFixture;
using Events = std::vector<std::string>;

namespace lv::test {

// Moves a kinematic body by MovePosition at a steady speed.
class KinematicMover : public Component {
    LV_COMPONENT(KinematicMover)
public:
    Vec3 velocity{};
    void fixedUpdate() override {
        auto* rb = gameObject().getComponent<Rigidbody>();
        rb->MovePosition(transform().position() + velocity * engine().time().deltaTime);
    }
};
inline LV_REFLECT(KinematicMover) inline void KinematicMover::reflect(
    TypeBuilder<KinematicMover>&) {}

}  // namespace lv::test

namespace {

using lv::test::KinematicMover;

enum class Drive { Velocity, Kinematic };

struct Passage {
    const char* name;
    Drive drive;
    bool sensorOnChild;   // the mover's trigger is a child collider; the mover has no solid
    bool fixedIsTrigger;  // the volume standing in the way is a trigger (else a solid post)
};

const Passage kPassages[] = {
    {"dynamic body through a trigger", Drive::Velocity, false, true},
    {"kinematic body through a trigger", Drive::Kinematic, false, true},
    {"body's trigger past a solid post", Drive::Velocity, true, false},
    {"body's trigger through a trigger", Drive::Kinematic, true, true},
};

// The steps a pair was inside, from its enter to the step before its leave, each exactly once.
void expectStayEveryStepInside(const ContactRecorder& r, const std::string& other) {
    const auto enters = r.stepsOf("enter", other);
    const auto exits = r.stepsOf("exit", other);
    ASSERT_EQ(enters.size(), 1u);
    ASSERT_EQ(exits.size(), 1u);
    std::vector<long> expected;
    for (long s = enters[0]; s < exits[0]; ++s) expected.push_back(s);
    EXPECT_EQ(r.stepsOf("stay", other), expected);
    EXPECT_GE(expected.size(), 10u);
}

class TriggerPassage : public ::testing::TestWithParam<Passage> {};

TEST_P(TriggerPassage, EntersOnceStaysEveryStepInsideLeavesOnce) {
    const Passage c = GetParam();
    PhysicsFixture f;
    ContactRecorder* moverLog = nullptr;
    ContactRecorder* sensorLog = nullptr;
    ContactRecorder* fixedLog = nullptr;
    f.open([&](lv::Scene& s) {
        lv::GameObject& fixed = c.fixedIsTrigger
                                    ? lv::test::makeTrigger(s, "Fixed", {0, 0, 0}, {2, 2, 2})
                                    : lv::test::makeBox(s, "Fixed", {0, 0, 0}, {2, 2, 2}, false);
        fixedLog = &fixed.addComponent<ContactRecorder>();

        lv::GameObject& mover = s.createObject("Mover");
        mover.transform().setPosition({-5, 0, 0});
        auto& rb = mover.addComponent<lv::Rigidbody>();
        rb.useGravity = false;
        moverLog = &mover.addComponent<ContactRecorder>();
        if (c.sensorOnChild) {
            lv::GameObject& sensor = s.createObject("Sensor", &mover);
            auto& box = sensor.addComponent<lv::BoxCollider>();
            box.isTrigger = true;
            box.size = {0.5f, 0.5f, 0.5f};
            sensorLog = &sensor.addComponent<ContactRecorder>();
        } else {
            mover.addComponent<lv::BoxCollider>().size = {0.5f, 0.5f, 0.5f};
        }
        if (c.drive == Drive::Kinematic) {
            rb.isKinematic = true;
            mover.addComponent<KinematicMover>().velocity = {5, 0, 0};
        } else {
            rb.setVelocity({5, 0, 0});
        }
    });
    f.steps(100);  // 10 m: from x = -5 to x = 5, through the 2 m volume

    const std::string self = c.sensorOnChild ? "Sensor" : "Mover";
    const ContactRecorder& selfLog = c.sensorOnChild ? *sensorLog : *moverLog;
    EXPECT_EQ(selfLog.events(), (Events{"enter:Fixed", "exit:Fixed"})) << c.name;
    expectStayEveryStepInside(selfLog, "Fixed");
    EXPECT_EQ(fixedLog->events(), (Events{"enter:" + self, "exit:" + self})) << c.name;
    expectStayEveryStepInside(*fixedLog, self);
    if (c.sensorOnChild) {
        // The body's own object hears what its child colliders meet.
        EXPECT_EQ(moverLog->events(), (Events{"enter:Fixed", "exit:Fixed"})) << c.name;
    }
    EXPECT_NEAR(f.engine.find("Mover")->transform().position().x, 5.0f, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Physics, TriggerPassage, ::testing::ValuesIn(kPassages),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             for (char& ch : n) {
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             }
                             return n;
                         });

// Which kinds of collider meet at all, two of them overlapping from the start.
enum class Kind { StaticSolid, StaticTrigger, Kinematic, Dynamic, KinematicTrigger };

struct Meeting {
    Kind a;
    Kind b;
    const char* expectedOnA;  // "" for nothing
};

const Meeting kMeetings[] = {
    {Kind::StaticTrigger, Kind::StaticSolid, ""},
    {Kind::StaticTrigger, Kind::StaticTrigger, ""},
    {Kind::Kinematic, Kind::StaticSolid, ""},
    {Kind::Kinematic, Kind::Kinematic, ""},
    {Kind::Kinematic, Kind::StaticTrigger, "enter:B"},
    {Kind::KinematicTrigger, Kind::StaticTrigger, "enter:B"},
    {Kind::KinematicTrigger, Kind::Kinematic, "enter:B"},
    {Kind::Kinematic, Kind::Dynamic, "collision:B"},
    {Kind::StaticSolid, Kind::Dynamic, "collision:B"},
};

void build(lv::Scene& s, const char* name, Kind kind, const lv::Vec3& at) {
    lv::GameObject& o = lv::test::makeBox(s, name, at, lv::Vec3::one(), false);
    o.addComponent<ContactRecorder>();
    if (kind == Kind::StaticTrigger || kind == Kind::KinematicTrigger) {
        o.getComponent<lv::BoxCollider>()->isTrigger = true;
    }
    if (kind == Kind::Kinematic || kind == Kind::KinematicTrigger || kind == Kind::Dynamic) {
        auto& rb = o.addComponent<lv::Rigidbody>();
        rb.useGravity = false;
        rb.isKinematic = kind != Kind::Dynamic;
    }
}

TEST(Physics, OnlyPairsWithABodyMeetAndKinematicBodiesDoNotCollideWithStaticOnes) {
    for (const Meeting& m : kMeetings) {
        PhysicsFixture f;
        f.open([&](lv::Scene& s) {
            build(s, "A", m.a, {0, 0, 0});
            build(s, "B", m.b, {0.5f, 0, 0});
        });
        f.steps(5);
        const Events expected = *m.expectedOnA ? Events{m.expectedOnA} : Events{};
        EXPECT_EQ(f.engine.find("A")->getComponent<ContactRecorder>()->events(), expected)
            << static_cast<int>(m.a) << " with " << static_cast<int>(m.b);
    }
}

struct Resting {
    PhysicsFixture f;
    ContactRecorder* box = nullptr;
    ContactRecorder* zone = nullptr;

    Resting() {
        f.open([&](lv::Scene& s) {
            zone = &lv::test::makeTrigger(s, "Zone", {0, 0, 0}, {4, 4, 4})
                        .addComponent<ContactRecorder>();
            lv::GameObject& b = lv::test::makeBox(s, "Box", {0, 0, 0});
            b.getComponent<lv::Rigidbody>()->useGravity = false;
            box = &b.addComponent<ContactRecorder>();
        });
        f.steps(3);
    }
};

TEST(Physics, SwitchingOffInsideATriggerSendsNoLeaveAndSwitchingOnEntersAgain) {
    Resting r;
    ASSERT_EQ(r.box->events(), (Events{"enter:Zone"}));
    lv::GameObject& box = *r.f.engine.find("Box");
    box.setActive(false);
    r.f.steps(5);
    EXPECT_EQ(r.box->events(), (Events{"enter:Zone"}));
    EXPECT_EQ(r.zone->events(), (Events{"enter:Box"}));
    const auto staysBefore = r.zone->stepsOf("stay", "Box").size();
    r.f.steps(3);
    EXPECT_EQ(r.zone->stepsOf("stay", "Box").size(), staysBefore) << "no stays while switched off";

    box.setActive(true);
    r.f.steps(2);
    EXPECT_EQ(r.zone->events(), (Events{"enter:Box", "enter:Box"}));

    // A trigger whose collider is switched off lets go without a leave too.
    r.f.engine.find("Zone")->getComponent<lv::BoxCollider>()->setEnabled(false);
    r.f.steps(3);
    EXPECT_EQ(r.box->events(), (Events{"enter:Zone", "enter:Zone"}));
}

TEST(Physics, MovingOutByTransformLeavesAndTheRestingBodyKeepsStaying) {
    Resting r;
    r.f.steps(200);  // long enough for the box to fall asleep
    EXPECT_EQ(r.box->events(), (Events{"enter:Zone"}));
    EXPECT_EQ(r.box->stepsOf("stay", "Zone").size(), 203u);
    r.f.engine.find("Box")->transform().setPosition({10, 0, 0});
    r.f.steps(2);
    EXPECT_EQ(r.box->events(), (Events{"enter:Zone", "exit:Zone"}));
    EXPECT_EQ(r.zone->events(), (Events{"enter:Box", "exit:Box"}));
}

TEST(Physics, DestroyingAndSwitchingOffFromInsideACallbackIsSafe) {
    PhysicsFixture f;
    ContactRecorder* zone = nullptr;
    ContactRecorder* second = nullptr;
    f.open([&](lv::Scene& s) {
        lv::GameObject& z = lv::test::makeTrigger(s, "Zone", {0, 0, 0}, {4, 4, 4});
        zone = &z.addComponent<ContactRecorder>();
        for (const char* name : {"First", "Second"}) {
            lv::GameObject& b = lv::test::makeBox(s, name, {name[0] == 'F' ? -0.5f : 0.5f, 0, 0},
                                                  {0.5f, 0.5f, 0.5f});
            b.getComponent<lv::Rigidbody>()->useGravity = false;
            auto& rec = b.addComponent<ContactRecorder>();
            if (name[0] == 'S') second = &rec;
        }
        zone->hook = [&f, zone](const std::string& what, lv::GameObject& other) {
            if (what != "enter") return;
            if (other.name() == "First") {
                f.engine.destroy(other);
                f.engine.find("Second")->setActive(false);
                // And the trigger itself goes too.
                f.engine.destroy(zone->gameObject());
            }
        };
    });
    f.steps(1);
    // The deactivated second box heard nothing; the zone heard both enters of its step.
    EXPECT_TRUE(second->log.empty());
    f.steps(5);
    EXPECT_EQ(f.engine.find("Zone"), nullptr);
    EXPECT_EQ(f.engine.find("First"), nullptr);
    f.engine.find("Second", true)->setActive(true);
    f.steps(5);
    EXPECT_TRUE(second->events().empty()) << "the zone is gone, nothing to enter or leave";
}

// A sensor riding on a machine (a trigger collider on a child of its body) switched off and on,
// as the harvester's guide arrow is: the machine's body is not made anew, so it is not woken
// from its rest, and the sensor leaves nothing behind and meets the zone again.
TEST(Physics, ASensorOnABodySwitchedOffAndOnLeavesTheBodyAtRest) {
    PhysicsFixture f;
    ContactRecorder* sensor = nullptr;
    lv::Rigidbody* body = nullptr;
    f.open([&](lv::Scene& s) {
        lv::test::makeGround(s);
        lv::test::makeTrigger(s, "Zone", {0, 3, 0}, {4, 2, 4});
        lv::GameObject& machine = lv::test::makeBox(s, "Machine", {0, 0.5f, 0});
        body = machine.getComponent<lv::Rigidbody>();
        lv::GameObject& arrow = s.createObject("Arrow", &machine);
        arrow.transform().setLocalPosition({0, 2.5f, 0});
        arrow.addComponent<lv::SphereCollider>().isTrigger = true;
        sensor = &arrow.addComponent<ContactRecorder>();
    });
    f.steps(200);  // settled and asleep
    ASSERT_TRUE(body->IsSleeping());
    ASSERT_EQ(sensor->events(), (Events{"enter:Zone"}));
    const lv::Vec3 rest = body->position();

    lv::GameObject& arrow = *f.engine.find("Arrow");
    arrow.setActive(false);
    f.steps(3);
    EXPECT_TRUE(body->IsSleeping());
    EXPECT_EQ(sensor->events(), (Events{"enter:Zone"})) << "switched off: no leave";
    arrow.setActive(true);
    f.steps(3);
    EXPECT_TRUE(body->IsSleeping());
    EXPECT_EQ(sensor->events(), (Events{"enter:Zone", "enter:Zone"}));
    EXPECT_EQ(body->position(), rest);

    // Its solid part still follows a change: a bigger box lifts the machine off the ground.
    f.engine.find("Machine")->getComponent<lv::BoxCollider>()->size = {1, 2, 1};
    f.steps(60);
    EXPECT_GT(body->position().y, rest.y + 0.3f);
}

// The sensor's refresh keeps a body's solid part only while it is as built: a solid collider
// moved within the body since (one shape alone, which cannot be moved in place) is built anew.
TEST(Physics, ABodysPartMovedWithinItIsFoundWhereItWentWithASensorAlongside) {
    PhysicsFixture f;
    f.open([&](lv::Scene& s) {
        lv::GameObject& machine = s.createObject("Machine");
        machine.addComponent<lv::Rigidbody>().useGravity = false;
        lv::GameObject& part = s.createObject("Part", &machine);
        part.addComponent<lv::BoxCollider>();
        lv::GameObject& arrow = s.createObject("Arrow", &machine);
        arrow.addComponent<lv::SphereCollider>().isTrigger = true;
    });
    f.steps(2);
    f.engine.find("Part")->transform().setLocalPosition({3, 0, 0});
    f.steps(2);
    lv::RaycastHit hit;
    ASSERT_TRUE(f.world.raycast({3, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.object->name(), "Part");
    EXPECT_FALSE(f.world.raycast({0, 5, 0}, {0, -1, 0}, hit));
}

}  // namespace
