/*
 * Collects what game code asks of a body and holds it in state_ until the physics world acts on
 * it; nothing here integrates motion or moves the transform. Pushes add up in one sum per force
 * mode, while velocities, target poses and sleep requests overwrite the previous request and raise
 * a flag. Pose reads come straight from the transform, and velocity reads from state_. Enabling,
 * disabling or destroying the component tells the world that the object changed.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/PhysicsWorld.h"

namespace lv {

LV_REFLECT(Rigidbody)
void Rigidbody::reflect(TypeBuilder<Rigidbody>& t) {
    t.field(LV_MEMBER(Rigidbody, mass))
        .field(LV_MEMBER(Rigidbody, drag))
        .field(LV_MEMBER(Rigidbody, angularDrag))
        .field(LV_MEMBER(Rigidbody, useGravity))
        .field(LV_MEMBER(Rigidbody, isKinematic))
        .field(LV_MEMBER(Rigidbody, constraints))
        .property(
            "velocity", [](const Rigidbody& r) { return r.velocity(); },
            [](Rigidbody& r, const Value& v) {
                Vec3 out;
                // A value that does not convert to a vector is refused before the setter runs, so
                // the body keeps its old velocity and no flag is raised.
                if (!valueToVec3(v, out)) return false;
                r.setVelocity(out);
                return true;
            })
        .property(
            "angularVelocity", [](const Rigidbody& r) { return r.angularVelocity(); },
            [](Rigidbody& r, const Value& v) {
                Vec3 out;
                if (!valueToVec3(v, out)) return false;
                r.setAngularVelocity(out);
                return true;
            })
        .property(
            "centerOfMass", [](const Rigidbody& r) { return r.centerOfMass(); },
            [](Rigidbody& r, const Value& v) {
                Vec3 out;
                if (!valueToVec3(v, out)) return false;
                r.setCenterOfMass(out);
                return true;
            })
        .property(
            "isSleeping", [](const Rigidbody& r) { return r.IsSleeping(); },
            [](Rigidbody&, const Value&) { return false; })
        .op(LV_MEMBER(Rigidbody, Sleep))
        .op(LV_MEMBER(Rigidbody, WakeUp));
}

// Replaces the velocity instead of adding to it: velocity() returns the new value at once, and of
// several calls the last one counts.
void Rigidbody::setVelocity(const Vec3& v) {
    state_.velocity = v;
    state_.velocitySet = true;
    state_.hasPush = true;
}

void Rigidbody::setAngularVelocity(const Vec3& w) {
    state_.angularVelocity = w;
    state_.angularVelocitySet = true;
    state_.hasPush = true;
}

Vec3 Rigidbody::centerOfMass() const {
    return automaticCenterOfMass_ ? state_.computedCenterOfMass : centerOfMass_;
}

// Ends automatic mode too, so writing back the value centerOfMass() just returned still pins the
// centre there.
void Rigidbody::setCenterOfMass(const Vec3& local) {
    centerOfMass_ = local;
    automaticCenterOfMass_ = false;
}

void Rigidbody::resetCenterOfMass() {
    centerOfMass_ = Vec3{};
    automaticCenterOfMass_ = true;
}

Vec3 Rigidbody::worldCenterOfMass() const {
    // The local centre is rotated and then shifted, never scaled, because it is held in metres.
    return position() + rotation() * centerOfMass();
}

Vec3 Rigidbody::position() const {
    return transform().position();
}
Quat Rigidbody::rotation() const {
    return transform().rotation();
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
    // Each mode has its own sum, so modes can be mixed freely: two Force calls of 5 along x and
    // one Impulse of 3 leave force.x at 10 and impulse.x at 3.
    switch (mode) {
        case ForceMode::Force:
            state_.force += force;
            break;
        case ForceMode::Acceleration:
            state_.acceleration += force;
            break;
        case ForceMode::Impulse:
            state_.impulse += force;
            break;
        case ForceMode::VelocityChange:
            state_.velocityChange += force;
            break;
    }
    state_.hasPush = true;
}

void Rigidbody::AddRelativeForce(const Vec3& force, ForceMode mode) {
    AddForce(rotation() * force, mode);
}

void Rigidbody::AddForceAtPosition(const Vec3& force, const Vec3& position, ForceMode mode) {
    AddForce(force, mode);
    // The lever arm starts at the centre of mass, not at the object's origin. A force of (0, 0,
    // 10) applied 2 m along x from the centre adds a torque of (0, -20, 0); at the centre itself
    // it adds none.
    AddTorque(Vec3::cross(position - worldCenterOfMass(), force), mode);
}

void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force:
            state_.torque += torque;
            break;
        case ForceMode::Acceleration:
            state_.angularAcceleration += torque;
            break;
        case ForceMode::Impulse:
            state_.angularImpulse += torque;
            break;
        case ForceMode::VelocityChange:
            state_.angularVelocityChange += torque;
            break;
    }
    state_.hasPush = true;
}

void Rigidbody::AddRelativeTorque(const Vec3& torque, ForceMode mode) {
    AddTorque(rotation() * torque, mode);
}

// Only records the target, so position() still returns the old place right after this call.
void Rigidbody::MovePosition(const Vec3& position) {
    state_.movePosition = position;
    state_.movePositionSet = true;
}

void Rigidbody::MoveRotation(const Quat& rotation) {
    state_.moveRotation = rotation.normalized();
    state_.moveRotationSet = true;
}

// Sleep and WakeUp clear each other's request, so at most one is pending and the later call wins.
void Rigidbody::Sleep() {
    state_.sleepRequested = true;
    state_.wakeRequested = false;
}

void Rigidbody::WakeUp() {
    state_.wakeRequested = true;
    state_.sleepRequested = false;
}

void Rigidbody::notifyWorld() {
    // An engine without a physics world attached is allowed; the change then goes unreported.
    if (PhysicsWorld* world = engine().physics()) world->componentChanged(gameObject());
}

void Rigidbody::onEnable() {
    notifyWorld();
}
void Rigidbody::onDisable() {
    notifyWorld();
}
void Rigidbody::onDestroy() {
    notifyWorld();
}

}  // namespace lv
