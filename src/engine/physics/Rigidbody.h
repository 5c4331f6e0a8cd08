#pragma once

#include "engine/core/Component.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidbodyConstraints.h"

namespace lv {

class BodySync;
class EntryBuilder;

// Puts its object under the physics: the world moves the object after each step, and the
// colliders on the object and on its children (down to a child with its own body) make up the
// body's shape. The settings below are plain fields; the world picks up a change before its next
// step. Velocities are in metres (radians) per second, in world axes.
class Rigidbody : public Component {
    LV_COMPONENT(Rigidbody)
public:
    float mass = 1.0f;
    float drag = 0.0f;  // share of the speed lost per second, as a typical engine reads it
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;  // moved by game code (transform or MovePosition), pushes others
    int constraints = RigidbodyConstraints::None;

    Vec3 velocity() const { return state_.velocity; }
    void setVelocity(const Vec3& v);
    Vec3 angularVelocity() const { return state_.angularVelocity; }
    void setAngularVelocity(const Vec3& w);

    // In the body's own axes, metres from the object's origin. Until set it follows the middle of
    // the solid colliders; resetCenterOfMass goes back to that.
    Vec3 centerOfMass() const;
    void setCenterOfMass(const Vec3& local);
    void resetCenterOfMass();
    bool automaticCenterOfMass() const { return automaticCenterOfMass_; }
    Vec3 worldCenterOfMass() const;

    Vec3 position() const;
    Quat rotation() const;

    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vec3& force, const Vec3& position,
                            ForceMode mode = ForceMode::Force);
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);

    // For kinematic bodies: reach this pose at the next step, moving (and pushing) on the way.
    // A dynamic body is placed there.
    void MovePosition(const Vec3& position);
    void MoveRotation(const Quat& rotation);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const { return state_.sleeping; }

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class BodySync;
    friend class EntryBuilder;
    class EntryBuilder;

    // What game code asked for since the last step and what the world reported back. A copy of
    // the component (instantiate) starts from rest.
    struct State {
        State() = default;
        State(const State&) {}
        State& operator=(const State&) { return *this; }

        Vec3 velocity{};
        Vec3 angularVelocity{};
        bool velocitySet = false;
        bool angularVelocitySet = false;
        Vec3 force{}, acceleration{}, impulse{}, velocityChange{};
        Vec3 torque{}, angularAcceleration{}, angularImpulse{}, angularVelocityChange{};
        bool hasPush = false;
        bool movePositionSet = false;
        bool moveRotationSet = false;
        Vec3 movePosition{};
        Quat moveRotation{};
        bool sleepRequested = false;
        bool wakeRequested = false;
        bool sleeping = false;
        Vec3 computedCenterOfMass{};
    };

    void notifyWorld();

    Vec3 centerOfMass_{};
    bool automaticCenterOfMass_ = true;
    State state_;
};

}  // namespace lv
