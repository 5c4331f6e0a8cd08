// The flight model, once per physics step. Everything here works on values and the body's
// pending forces: nothing is allocated.
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Slider.h"
#include "flight/HeliController.h"

namespace lv {

namespace {

constexpr float kTakeOffShare = 0.3f;  // of the top engine force, lost per second unpowered
constexpr float kIdleLoss = 0.6f;      // engine force lost per second in any case
constexpr float kHoverShare = 0.9f;    // the engine settles here while neither up nor down is held
constexpr float kClimbShare = 0.8f;    // gained per second while the throttle is up
constexpr float kSinkCatch = 5000.0f;  // extra lift per metre sunk since the last step
constexpr float kDescentShare = 0.2f;
constexpr float kSideOnSlowdown = 10.0f;  // levelling force lost per second when rolled side-on
constexpr float kLevellingRegain = 2.0f;
constexpr float kLevelling = 0.1f;
constexpr float kDriftDamping = 0.2f;

bool between(float v, float low, float high) {
    return v > low && v < high;
}

}  // namespace

void HeliController::fixedUpdate() {
    Rigidbody* body = body_;
    if (!body) {
        if (!warnedNoBody_) Log::warn("HeliController: nothing to fly without a rigid body");
        warnedNoBody_ = true;
        return;
    }
    const float dt = engine().time().deltaTime;
    engineForce(*body, dt);

    if (pivot_) {
        // The pivot keeps the body's heading only, so what hangs from it does not roll along.
        const Quat q = body->rotation();
        const Quat p = pivot_->transform().rotation();
        pivot_->transform().setPositionAndRotation(body->position(),
                                                   Quat{0.0f, q.y, 0.0f, p.w}.normalized());
    }

    if (_takeOff) {
        steer(*body, dt);
        levelOut(*body, dt);
    }

    const Vec3 position = body->position();
    if (position.y > MaxHeight) {
        body->setVelocity(
            Vec3::lerp(body->velocity(), Vec3::down() * (position.y - MaxHeight), dt));
    }
    _lastPos = position;
}

void HeliController::engineForce(Rigidbody& body, float dt) {
    _forceToTakeOff = kTakeOffShare * MaxEngineForce;
    CurEngineForce -= kIdleLoss * dt;
    if (EnableControls) {
        if (uppressed == downpressed && _takeOff) {
            const float settle = kHoverShare * MaxEngineForce * dt;
            CurEngineForce += CurEngineForce <= kHoverShare * MaxEngineForce ? settle : -settle;
        }
        const float t = slidval ? slidval->value() : 0.0f;
        if (t > 0.0f) {
            CurEngineForce += kClimbShare * MaxEngineForce * dt;
            if (_takeOff) {
                const float height = body.position().y;
                const float sunk = height < _lastPos.y ? (_lastPos.y - height) * kSinkCatch : 0.0f;
                body.AddForce(Vec3::up() * (sunk + CurEngineForce * upspeed));
            }
        } else if (t < 0.0f) {
            CurEngineForce = std::fabs(CurEngineForce - MaxEngineForce * dt);
            if (_takeOff)
                body.AddForce(Vec3::down() * (downspeed * CurEngineForce * kDescentShare));
        } else if (_takeOff) {
            // Lift equal to the weight when downspeed is the gravity: the drone holds its height.
            body.AddForce(Vec3::up() * (downspeed * body.mass));
        }
    } else {
        CurEngineForce -= _forceToTakeOff * dt;
    }
    CurEngineForce = Mathf::clamp(CurEngineForce, 0.0f, MaxEngineForce);
}

void HeliController::steer(Rigidbody& body, float dt) {
    const Vec3 e = transform().localEulerAngles();
    const Vec3 forward = transform().forward();
    const Vec3 right = transform().right();
    auto toward = [&body](const Vec3& target, float t) {
        body.setAngularVelocity(Vec3::lerp(body.angularVelocity(), target, t));
    };
    auto yawToward = [&](float yaw, float t) {
        const Vec3 w = body.angularVelocity();
        toward(Vec3{w.x, yaw, w.z}, t);
    };

    if (EnableControls) {
        if (rightPressed) yawToward(RotationSpeed, dt);
        if (leftPressed) yawToward(-RotationSpeed, dt);
        if (rightPressed == leftPressed) yawToward(0.0f, dt * StabilizationForce);
    }

    const bool rollFree = e.z < MaxAngle || e.z > _minAngle;
    const bool pitchFree = e.x < MaxAngle || e.x > _minAngle;
    if (rollFree) {
        toward(-forward * (TiltSpeed * _input[0]), dt);
        toward(forward * (TiltSpeed * _input[1]), dt);
    }
    if (pitchFree) {
        toward(right * (TiltSpeed * _input[2]), dt);
        toward(-right * (TiltSpeed * _input[3]), dt);
    }

    const Vec3 v = body.velocity();
    if (v.length() > MaxSpeed) body.setVelocity(v.normalized() * MaxSpeed);

    // Tilting is what moves the drone: nose down drives forward, a roll drives sideways.
    const float b = e.x <= 180.0f ? e.x * _curAcceleration : -(360.0f - e.x) * _curAcceleration;
    body.AddRelativeForce(Vec3{0.0f, 0.0f, b});
    const float a = e.z <= 180.0f ? -e.z * _curAcceleration : (360.0f - e.z) * _curAcceleration;
    body.AddRelativeForce(Vec3{a, 0.0f, 0.0f});

    if (between(e.z, 80.0f, 100.0f) && _curAcceleration > 0.0f)
        _curAcceleration -= kSideOnSlowdown * dt;
    if (between(e.z, 260.0f, 280.0f) && _curAcceleration > 0.0f)
        _curAcceleration -= kSideOnSlowdown * dt;
    if (_curAcceleration < Acceleration) _curAcceleration += kLevellingRegain * dt;
}

void HeliController::levelOut(Rigidbody& body, float dt) {
    const Vec3 e = transform().localEulerAngles();
    const Vec3 forward = transform().forward();
    const Vec3 right = transform().right();
    auto toward = [&body, dt](const Vec3& target) {
        body.setAngularVelocity(Vec3::lerp(body.angularVelocity(), target, dt));
    };

    const float pitchPull = TiltSpeed * e.x * StabilizationForce * 0.01f;
    if (MaxAngle < e.x && e.x < 180.0f) {
        toward(-right * pitchPull);
    } else if (180.0f < e.x && e.x < _minAngle) {
        toward(right * pitchPull);
    }
    const float rollPull = TiltSpeed * e.z * StabilizationForce * 0.01f;
    if (MaxAngle < e.z && e.z < 180.0f) {
        toward(-forward * rollPull);
    } else if (180.0f < e.z && e.z < _minAngle) {
        toward(forward * rollPull);
    }

    if (_input[0] == 0.0f && _input[1] == 0.0f) {
        if (between(e.z, 180.0f, 360.0f)) toward(forward * ((360.0f - e.z) * kLevelling));
        if (between(e.z, 0.0f, 180.0f)) toward(-forward * (e.z * kLevelling));
    }
    if (_input[2] == 0.0f && _input[3] == 0.0f) {
        if (between(e.x, 180.0f, 360.0f)) toward(right * ((360.0f - e.x) * kLevelling));
        if (between(e.x, 0.0f, 180.0f)) toward(-right * (e.x * kLevelling));
    }

    if (!_anyInput) body.setVelocity(Vec3::lerp(body.velocity(), Vec3::zero(), kDriftDamping * dt));
}

}  // namespace lv
