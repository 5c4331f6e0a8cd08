#include "client/BodyLean.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleService.h"
#include "scenery/WheelSpin.h"

namespace lv {

namespace {

// Degrees of lean per metre per second squared of sideways and of fore-and-aft pull.
constexpr float kRollPerAcceleration = 0.9f;
constexpr float kPitchPerAcceleration = 0.5f;
// How quickly the body settles into its lean (per second): a body on springs, not a hinge.
constexpr float kSettle = 5.0f;

}  // namespace

void BodyLean::forget() {
    vehicle_ = {};
    body_ = nullptr;
    tilting_ = false;
    known_ = false;
    roll_ = pitch_ = 0.0f;
}

void BodyLean::update(Engine& engine, float dt) {
    VehicleService* service = VehicleService::of(engine);
    VehicleController* v = service ? service->activePlayerVehicle() : nullptr;
    if (!v || !v->gameObject().activeInHierarchy()) {
        forget();
        return;
    }
    const GameObject& machine = v->gameObject();
    if (machine.handle() != vehicle_) {
        forget();
        vehicle_ = machine.handle();
    }
    body_ = &machine;
    const Transform& t = machine.transform();
    Vec3 forward = t.forward();
    forward.y = 0.0f;
    forward = forward.normalized();
    const float speed = v->forwardSpeedKmh() / 3.6f;
    if (dt > 0.0f) {
        float rollTarget = 0.0f, pitchTarget = 0.0f;
        if (known_) {
            // Turning right the yaw rate is positive; the body rolls out of the turn, its top
            // to the left, and dips its nose as the speed drops.
            const float yawRate =
                std::asin(std::clamp(Vec3::cross(lastForward_, forward).y, -1.0f, 1.0f)) / dt;
            const float sideways = speed * yawRate;
            const float along = (speed - lastSpeed_) / dt;
            rollTarget =
                std::clamp(sideways * kRollPerAcceleration, -maxRollDegrees, maxRollDegrees);
            pitchTarget = std::clamp(-along * kPitchPerAcceleration * (speed < 0.0f ? -1.0f : 1.0f),
                                     -maxPitchDegrees, maxPitchDegrees);
            if (!v->grounded()) rollTarget = pitchTarget = 0.0f;
        }
        const float k = std::min(1.0f, dt * kSettle);
        roll_ += (rollTarget - roll_) * k;
        pitch_ += (pitchTarget - pitch_) * k;
        lastForward_ = forward;
        lastSpeed_ = speed;
        known_ = true;
    }
    tilting_ = std::fabs(roll_) > 0.01f || std::fabs(pitch_) > 0.01f;
    if (!tilting_) return;
    const Vec3 pivot = t.position();
    const Quat q = t.rotation();
    const Quat lean = q * Quat::fromEuler(pitch_, 0.0f, roll_) * q.inverse();
    tilt_ = Mat4::translation(pivot) * Mat4::rotation(lean) * Mat4::translation(pivot * -1.0f);
}

Mat4 BodyLean::apply(const MeshRenderer& renderer, const Mat4& model) const {
    if (!tilting_ || !body_) return model;
    for (const GameObject* o = &renderer.gameObject(); o; o = o->parent()) {
        // The wheels carry the body and stay where the ground is.
        if (o->getComponent<WheelSpin>()) return model;
        if (o == body_) return tilt_ * model;
    }
    return model;
}

}  // namespace lv
