#include "scenery/WheelSpin.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "platform/vehicle/VehicleController.h"

namespace lv {

LV_REFLECT(WheelSpin)

void WheelSpin::reflect(TypeBuilder<WheelSpin>& t) {
    t.field(LV_MEMBER(WheelSpin, machine))
        .field(LV_MEMBER(WheelSpin, radius))
        .field(LV_MEMBER(WheelSpin, steers))
        .field(LV_MEMBER(WheelSpin, maxSteer));
}

void WheelSpin::start() {
    machine_ = machine ? machine : gameObject().parent();
    // The controller may sit on the machine or on an object above the model.
    for (GameObject* o = machine_; o && !controller_; o = o->parent()) {
        controller_ = o->getComponent<VehicleController>();
    }
    known_ = false;
}

void WheelSpin::lateUpdate() {
    if (!machine_) return;
    const Transform& body = machine_->transform();
    const Vec3 at = body.position();
    if (known_) {
        // Metres rolled along the heading this frame, in degrees of wheel turn.
        const float rolled = Vec3::dot(at - last_, body.forward());
        if (std::fabs(rolled) < 50.0f && radius > 0.01f) {
            spin_ = std::fmod(spin_ + rolled / radius * Mathf::Rad2Deg, 360.0f);
        }
    }
    last_ = at;
    known_ = true;
    if (steers && controller_) {
        const float target = std::clamp(controller_->inputSteer, -1.0f, 1.0f) * maxSteer;
        // The wheels swing over in a moment, not at once.
        const float dt = engine().time().deltaTime;
        steer_ += (target - steer_) * std::min(1.0f, dt * 8.0f);
    }
    transform().setLocalRotation(Quat::fromEuler(spin_, steer_, 0.0f));
}

}  // namespace lv
