/*
 * Supplies what the physics tests share: a component that records contacts, a fixture that joins
 * an engine to a Bullet world, and helpers that put ground, boxes and triggers into a scene. A
 * test builds its scene, advances it through the fixture and then reads the recorder's log. The
 * contact callbacks go through note(), which stamps the step number, stores the entry and then
 * calls the hook.
 */
#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BulletPhysicsWorld.h"
#include "engine/physics/GroundCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineFixture.h"

namespace lv::test {

// Writes down every trigger and collision callback with the number of the physics step it came
// in, and can run a hook on an event (to destroy or switch off things from inside a callback).
class ContactRecorder : public Component {
    LV_COMPONENT(ContactRecorder)
public:
    // Holds names as copies, so an entry can still be read after the other object has been
    // destroyed.
    struct Entry {
        std::string what;  // "enter", "stay", "exit", "collision"
        std::string other;
        long step = 0;
    };
    std::vector<Entry> log;
    std::vector<Collision> collisions;
    std::function<void(const std::string& what, GameObject& other)> hook;

    long stepNumber() const {
        // Rounds because the quotient of two floating-point times can land just under a whole
        // number: 2.9999 has to count as step 3, where truncation would give 2.
        return std::lround(engine().time().fixedTime / Time::fixedDeltaTime);
    }
    void note(const std::string& what, GameObject& other) {
        log.push_back({what, other.name(), stepNumber()});
        // Runs last, so the entry is already in the log when the hook destroys or disables
        // something.
        if (hook) hook(what, other);
    }
    void onTriggerEnter(GameObject& other) override { note("enter", other); }
    void onTriggerStay(GameObject& other) override { note("stay", other); }
    void onTriggerExit(GameObject& other) override { note("exit", other); }
    void onCollisionEnter(const Collision& c) override {
        // Stored before note(), so a hook can already find the details of this contact here.
        collisions.push_back(c);
        note("collision", *c.other);
    }

    // The log without stays, as "what:other".
    std::vector<std::string> events() const {
        std::vector<std::string> out;
        for (const Entry& e : log) {
            if (e.what != "stay") out.push_back(e.what + ":" + e.other);
        }
        return out;
    }
    // Gives one number per matching entry, in log order; two equal events in one step show up as
    // that step twice.
    std::vector<long> stepsOf(const std::string& what, const std::string& other) const {
        std::vector<long> out;
        for (const Entry& e : log) {
            if (e.what == what && e.other == other) out.push_back(e.step);
        }
        return out;
    }
};

inline LV_REFLECT(ContactRecorder) inline void ContactRecorder::reflect(
    TypeBuilder<ContactRecorder>&) {}

// An engine with the Bullet world plugged in; the world goes before the engine.
struct PhysicsFixture : EngineFixture {
    BulletPhysicsWorld world{engine};

    void steps(int n) {
        // A frame exactly one fixed step long runs one physics step, so n counts both.
        for (int i = 0; i < n; ++i) engine.frame(Time::fixedDeltaTime);
    }
};

inline GameObject& makeGround(Scene& s, float y = 0.0f) {
    GameObject& g = s.createObject("Ground");
    g.transform().setPosition({0, y, 0});
    g.addComponent<GroundCollider>();
    return g;
}

inline GameObject& makeBox(Scene& s, const std::string& name, const Vec3& position,
                           const Vec3& size = Vec3::one(), bool body = true) {
    GameObject& o = s.createObject(name);
    o.transform().setPosition(position);
    o.addComponent<BoxCollider>().size = size;
    // Without a body the box is a static collider, such as a shelf or a wall.
    if (body) o.addComponent<Rigidbody>();
    return o;
}

inline GameObject& makeTrigger(Scene& s, const std::string& name, const Vec3& position,
                               const Vec3& size) {
    GameObject& o = makeBox(s, name, position, size, false);
    o.getComponent<BoxCollider>()->isTrigger = true;
    return o;
}

}  // namespace lv::test
