/*
 * Moves state between game objects and their Bullet bodies on either side of a step. beforeStep
 * gives each live body its new placement, velocities and pushes, then clears the requests;
 * afterStep writes the simulated pose and velocities back. The entry's stamp links the two halves:
 * it is refreshed after each transform write made here, so a differing stamp means someone else
 * moved the object. beforeStep must therefore run before Bullet steps and afterStep once it has
 * finished.
 */
#include "engine/physics/BodySync.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/EntryTable.h"
#include "engine/physics/PhysicsPose.h"
#include "engine/physics/Rigidbody.h"

namespace lv {

BodySync::BodySync(Engine& engine, BulletWorld& bullet, EntryTable& table)
    : engine_(engine), bullet_(bullet), table_(table) {}

void BodySync::beforeStep() {
    const std::vector<int>& live = table_.liveEntries();
    for (std::size_t n = 0; n < live.size(); ++n) {
        const Entry& e = table_.entry(live[n]);
        if (e.live && e.isBody && e.body) prepare(live[n]);
    }
}

void BodySync::prepare(int entryIndex) {
    Entry& e = table_.entry(entryIndex);
    GameObject* owner = engine_.resolve(e.owner);
    // Requests stay pending when the owner does not resolve, because the clearing further down is
    // not reached.
    if (!owner) return;
    Rigidbody::State& s = e.rigidbody->state_;
    btRigidBody& body = *e.body;
    const bool kinematic = e.applied.isKinematic;
    Transform& t = owner->transform();

    // Game code moved the object: the body is placed there, keeping its speed.
    if (transformStamp(*owner) != e.stamp) {
        const btTransform frame = toBt(entryFrame(*owner, e.centerOfMass).position, t.rotation());
        body.setWorldTransform(frame);
        // Setting both transforms makes this a jump: Bullet derives a kinematic body's speed from
        // their difference, which is now zero.
        body.setInterpolationWorldTransform(frame);
        body.activate();
        e.stamp = transformStamp(*owner);
    }
    if (s.movePositionSet || s.moveRotationSet) {
        // The half that was not requested comes from the transform, so a move alone keeps the
        // rotation and a turn alone keeps the position.
        const Vec3 position = s.movePositionSet ? s.movePosition : t.position();
        const Quat rotation = s.moveRotationSet ? s.moveRotation : t.rotation();
        t.setPositionAndRotation(position, rotation);
        const btTransform frame = toBt(entryFrame(*owner, e.centerOfMass).position, rotation);
        body.setWorldTransform(frame);
        // A kinematic body keeps its previous placement as the start of the move, so Bullet
        // gives it the speed that pushes what is in the way; a dynamic one is simply put there.
        if (!kinematic) body.setInterpolationWorldTransform(frame);
        body.activate();
        // Without this the write above would look like a move by game code at the next step.
        e.stamp = transformStamp(*owner);
        s.movePositionSet = false;
        s.moveRotationSet = false;
    }

    if (!kinematic) {
        const btVector3 lf = body.getLinearFactor();
        const btVector3 af = body.getAngularFactor();
        // Set velocities go in before the pushes, which add to them. The factors zero the axes on
        // which the body may not move or turn.
        if (s.velocitySet) body.setLinearVelocity(toBt(s.velocity) * lf);
        if (s.angularVelocitySet) body.setAngularVelocity(toBt(s.angularVelocity) * af);
        if (s.hasPush) {
            // Accelerations and velocity changes are multiplied by mass because Bullet divides by
            // it again: a change of 3 on a mass of 2 becomes an impulse of 6 and adds 3.
            const float mass = body.getInvMass() > 0.0f ? 1.0f / body.getInvMass() : 0.0f;
            body.applyCentralForce(toBt(s.force + s.acceleration * mass));
            body.applyCentralImpulse(toBt(s.impulse + s.velocityChange * mass));
            body.applyTorque(toBt(s.torque));
            body.applyTorqueImpulse(toBt(s.angularImpulse));
            // Angular changes bypass the inertia tensor and go straight into the velocity, so the
            // acceleration is first turned into a change over one fixed step.
            const Vec3 dw = s.angularVelocityChange + s.angularAcceleration * Time::fixedDeltaTime;
            body.setAngularVelocity(body.getAngularVelocity() + toBt(dw) * af);
        }
        // Sleep is handled after the pushes and wins over them and over a wake request: speeds and
        // gathered forces are wiped.
        if (s.sleepRequested) {
            body.setLinearVelocity(btVector3(0, 0, 0));
            body.setAngularVelocity(btVector3(0, 0, 0));
            body.clearForces();
            body.setActivationState(ISLAND_SLEEPING);
        } else if (s.hasPush || s.wakeRequested) {
            body.activate();
        }
    }
    // Cleared for kinematic bodies too, so pushes made while kinematic are dropped rather than
    // saved for when the body turns dynamic.
    s.velocitySet = false;
    s.angularVelocitySet = false;
    s.hasPush = false;
    s.sleepRequested = false;
    s.wakeRequested = false;
    s.force = s.acceleration = s.impulse = s.velocityChange = Vec3{};
    s.torque = s.angularAcceleration = s.angularImpulse = s.angularVelocityChange = Vec3{};

    // The trigger object rides on the body where collision detection will see it.
    if (e.triggerRecord >= 0) {
        btCollisionObject* trigger = table_.record(e.triggerRecord).object;
        trigger->setWorldTransform(body.getWorldTransform());
    }
    // Impulses are already in this velocity; forces are not, since Bullet integrates them during
    // the step.
    e.preStepVelocity = fromBt(body.getLinearVelocity());
}

void BodySync::afterStep() {
    const std::vector<int>& live = table_.liveEntries();
    for (std::size_t n = 0; n < live.size(); ++n) {
        Entry& e = table_.entry(live[n]);
        if (!e.live || !e.isBody || !e.body) continue;
        GameObject* owner = engine_.resolve(e.owner);
        if (!owner) continue;
        btRigidBody& body = *e.body;
        Rigidbody::State& s = e.rigidbody->state_;
        // Kinematic bodies follow their object, not the reverse, and a sleeping body has not
        // moved, so neither writes the transform.
        if (!e.applied.isKinematic && body.isActive()) {
            const btTransform& frame = body.getWorldTransform();
            const Quat rotation = fromBt(frame.getRotation());
            owner->transform().setPositionAndRotation(
                fromBt(frame.getOrigin()) - rotation * e.centerOfMass, rotation);
            e.stamp = transformStamp(*owner);
        }
        // Read back without raising the set flags, so these values are not applied as requests at
        // the next step.
        s.velocity = fromBt(body.getLinearVelocity());
        s.angularVelocity = fromBt(body.getAngularVelocity());
        s.sleeping = body.getActivationState() == ISLAND_SLEEPING;
    }
}

}  // namespace lv
