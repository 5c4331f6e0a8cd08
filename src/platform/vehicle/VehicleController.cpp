/*
 * Moves a Rigidbody as a vehicle by reading its velocity in each physics step and adding forces
 * and torques in answer. fixedUpdate splits the velocity into a forward and a sideways part along
 * the ground: longitudinalAcceleration turns the first and the throttle into drive or braking, a
 * limited velocity change takes out the second, and steering sets a yaw rate to approach. These
 * three need ground under the machine, while the levelling torque also works in the air. Tunable
 * and reported speeds are in km/h, the arithmetic runs in m/s.
 */
#include "platform/vehicle/VehicleController.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace lv {

namespace {

constexpr float kKmh = 3.6f;
// Below this forward speed (m/s) a brake input turns into reverse, and the other way round.
constexpr float kNearlyStopped = 0.5f;
constexpr float kYawResponse = 8.0f;      // per second
constexpr float kUprightStrength = 4.0f;  // turn rate per unit of tilt
constexpr float kUprightResponse = 6.0f;  // per second

// Slows v towards zero by at most `decel` over dt, never past zero.
float slowDown(float v, float decel, float dt) {
    // The second limit is the deceleration that stops exactly within this step: at v = 0.1 and dt
    // = 0.02 it is 5, so a decel of 6 is cut to 5 and v lands on zero instead of swinging back.
    // Needs dt above zero.
    return -Mathf::sign(v) * std::min(decel, std::fabs(v) / dt);
}

// Full acceleration until 90 % of the limit, then less and less, none at the limit.
float taper(float v, float limit) {
    // With a limit of 10, a speed of 9.5 gives 0.5. A limit of zero or less gives no drive and
    // avoids the division.
    return limit > 0.0f ? Mathf::clamp01((limit - v) / (0.1f * limit)) : 0.0f;
}

}  // namespace

LV_REFLECT(VehicleController)
void VehicleController::reflect(TypeBuilder<VehicleController>& t) {
    t.field(LV_MEMBER(VehicleController, maxSpeedKmh))
        .field(LV_MEMBER(VehicleController, reverseSpeedKmh))
        .field(LV_MEMBER(VehicleController, acceleration))
        .field(LV_MEMBER(VehicleController, brakeDeceleration))
        .field(LV_MEMBER(VehicleController, turnRadius))
        .field(LV_MEMBER(VehicleController, lateralGrip))
        .field(LV_MEMBER(VehicleController, engineRunning))
        .field(LV_MEMBER(VehicleController, canControl))
        .field(LV_MEMBER(VehicleController, isPlayerVehicle))
        .field(LV_MEMBER(VehicleController, inputThrottle))
        .field(LV_MEMBER(VehicleController, inputSteer))
        .property(
            "speed", [](const VehicleController& v) { return v.speed(); },
            [](VehicleController& v, const Value& value) {
                float kmh = 0.0f;
                if (!valueToFloat(value, kmh)) return false;
                v.setSpeed(kmh);
                return true;
            });
}

Rigidbody* VehicleController::body() const {
    return gameObject().getComponent<Rigidbody>();
}

void VehicleController::applyPreset(VehicleKind kind) {
    const VehiclePreset p = VehiclePreset::of(kind);
    maxSpeedKmh = p.maxSpeedKmh;
    reverseSpeedKmh = p.reverseSpeedKmh;
    acceleration = p.acceleration;
    brakeDeceleration = p.brakeDeceleration;
    turnRadius = p.turnRadius;
    if (Rigidbody* rb = body()) rb->mass = p.mass;
}

void VehicleController::awake() {
    // The hull must not brake on the ground by itself; the tyre model below does the gripping.
    std::vector<Collider*> colliders;
    std::vector<GameObject*> open{&gameObject()};
    while (!open.empty()) {
        GameObject* o = open.back();
        open.pop_back();
        // A child with its own Rigidbody is a separate body, so it and everything below it keep
        // their friction.
        if (o != &gameObject() && o->getComponent<Rigidbody>()) continue;
        colliders.clear();
        o->getComponents<Collider>(colliders);
        for (Collider* c : colliders) {
            if (!c->isTrigger) c->friction = 0.0f;
        }
        for (GameObject* child : o->children()) open.push_back(child);
    }
}

float VehicleController::speed() const {
    const Rigidbody* rb = body();
    if (!rb) return 0.0f;
    const Vec3 v = rb->velocity();
    return std::sqrt(v.x * v.x + v.z * v.z) * kKmh;
}

float VehicleController::forwardSpeedKmh() const {
    const Rigidbody* rb = body();
    if (!rb) return 0.0f;
    const Vec3 heading = Vec3::projectOnPlane(transform().forward(), Vec3::up()).normalized();
    return Vec3::dot(rb->velocity(), heading) * kKmh;
}

void VehicleController::setSpeed(float kmh) {
    Rigidbody* rb = body();
    if (!rb) return;
    const Vec3 heading = Vec3::projectOnPlane(transform().forward(), Vec3::up()).normalized();
    // The vertical velocity is kept, so setting a speed does not interrupt a fall or a jump.
    rb->setVelocity(heading * (kmh / kKmh) + Vec3::up() * rb->velocity().y);
}

bool VehicleController::checkGround(const Rigidbody& rb) const {
    Physics* physics = Physics::find(engine());
    // Without a physics world the machine counts as grounded, so the drive code still runs.
    if (!physics) return true;
    RaycastHit hit;
    return physics->raycast(rb.worldCenterOfMass(), Vec3::down(), hit, groundCheckDistance, false,
                            &gameObject());
}

float VehicleController::longitudinalAcceleration(float vf, float throttle) const {
    const float dt = engine().time().deltaTime;
    const float top = maxSpeedKmh / kKmh;
    const float reverseTop = reverseSpeedKmh / kKmh;
    float a;
    if (!engineRunning) {
        a = slowDown(vf, engineOffDeceleration, dt);
    } else if (throttle > 0.0f) {
        // At full throttle, -2 m/s is still braked, while -0.3 m/s already gets forward drive.
        a = vf < -kNearlyStopped ? slowDown(vf, brakeDeceleration * throttle, dt)
                                 : acceleration * throttle * taper(vf, top);
    } else if (throttle < 0.0f) {
        a = vf > kNearlyStopped ? slowDown(vf, brakeDeceleration * -throttle, dt)
                                : -acceleration * -throttle * taper(-vf, reverseTop);
    } else {
        a = slowDown(vf, rollingDeceleration, dt);
    }
    // Top speeds hold however the machine got faster (a push, a slope, a speed set by code).
    const float next = vf + a * dt;
    // With the default top of 40 km/h (11.11 m/s), a machine at 12 m/s and dt 0.02 would need
    // about -44 m/s² to be back in one step; the bound makes it -6, so excess speed fades at
    // braking strength instead of vanishing at once.
    if (next > top) a = std::max((top - vf) / dt, -brakeDeceleration);
    if (next < -reverseTop) a = std::min((-reverseTop - vf) / dt, brakeDeceleration);
    return a;
}

void VehicleController::fixedUpdate() {
    Rigidbody* rb = body();
    if (!rb || rb->isKinematic) return;
    const float dt = engine().time().deltaTime;
    // The deceleration and speed limit formulas divide by dt.
    if (dt <= 0.0f) return;
    const Vec3 up = Vec3::up();
    const Vec3 heading = Vec3::projectOnPlane(transform().forward(), up).normalized();
    // A machine pointing straight up or down has no heading along the ground, so this step applies
    // nothing and grounded_ keeps its last value.
    if (heading == Vec3{}) return;
    const Vec3 right = Vec3::cross(up, heading);
    const Vec3 v = rb->velocity();
    const float vf = Vec3::dot(v, heading);
    const float vl = Vec3::dot(v, right);
    // With canControl off but the engine on, the throttle counts as zero and the machine slows by
    // rollingDeceleration, not engineOffDeceleration.
    const bool driving = engineRunning && canControl;
    const float throttle = driving ? Mathf::clamp(inputThrottle, -1.0f, 1.0f) : 0.0f;
    const float steer = driving ? Mathf::clamp(inputSteer, -1.0f, 1.0f) : 0.0f;

    grounded_ = checkGround(*rb);
    const Vec3 w = rb->angularVelocity();
    if (grounded_) {
        rb->AddForce(heading * (rb->mass * longitudinalAcceleration(vf, throttle)),
                     ForceMode::Force);
        // At the default 12 and dt 0.02 the tyres take out at most 0.24 m/s per step, so a faster
        // sideways slide lasts several steps.
        const float grip = lateralGrip * dt;
        rb->AddForce(right * Mathf::clamp(-vl, -grip, grip), ForceMode::VelocityChange);

        // Turn rate of a wheel at this lock: speed over radius; the radius widens with speed.
        const float top = std::max(0.1f, maxSpeedKmh / kKmh);
        // The default radius of 5.5 grows to 5.5 * 2.5 = 13.75 at top speed. The lower bounds here
        // and on `top` keep both divisions away from zero.
        const float radius = std::max(0.5f, turnRadius) *
                             (1.0f + highSpeedTurnFactor * Mathf::clamp01(std::fabs(vf) / top));
        // vf keeps its sign, so the same steering input turns the machine the other way in
        // reverse, and a standing one does not turn.
        const float yawTarget = steer * vf / radius;
        const float yaw = Vec3::dot(w, up);
        // Closes a share of the gap per step, 16 % at dt 0.02; the clamp stops a long step from
        // overshooting the target rate.
        rb->AddTorque(up * ((yawTarget - yaw) * Mathf::clamp01(kYawResponse * dt)),
                      ForceMode::VelocityChange);
    }
    // Keep the wheels down: turn the body's up towards the world's up and damp rolling.
    const Vec3 tilt = Vec3::cross(transform().up(), up);
    // The yaw part is removed first, so the damping below does not work against the steering.
    const Vec3 level = w - up * Vec3::dot(w, up);
    rb->AddTorque((tilt * kUprightStrength - level) * Mathf::clamp01(kUprightResponse * dt),
                  ForceMode::VelocityChange);
}

}  // namespace lv
