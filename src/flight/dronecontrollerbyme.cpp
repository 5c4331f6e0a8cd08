#include "flight/dronecontrollerbyme.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"

namespace lv {

LV_REFLECT(dronecontrollerbyme)

void dronecontrollerbyme::reflect(TypeBuilder<dronecontrollerbyme>& t) {
    using D = dronecontrollerbyme;
    t.field(LV_MEMBER(D, rightPressed))
        .field(LV_MEMBER(D, leftPressed))
        .field(LV_MEMBER(D, uppressed))
        .field(LV_MEMBER(D, downpressed))
        .field(LV_MEMBER(D, forwardpressed))
        .field(LV_MEMBER(D, backwardpressed))
        .field(LV_MEMBER(D, dir))
        .field(LV_MEMBER(D, dirUpDown))
        .field(LV_MEMBER(D, dirforwardbackward))
        .field(LV_MEMBER(D, speed))
        .field(LV_MEMBER(D, maxVelocityChange))
        .op(LV_MEMBER(D, RightButton_Down))
        .op(LV_MEMBER(D, RightButton_Up))
        .op(LV_MEMBER(D, LeftButton_Down))
        .op(LV_MEMBER(D, LeftButton_Up))
        .op(LV_MEMBER(D, UP_Down))
        .op(LV_MEMBER(D, UP_Up))
        .op(LV_MEMBER(D, Down_Down))
        .op(LV_MEMBER(D, Down_Up))
        .op(LV_MEMBER(D, forward_Down))
        .op(LV_MEMBER(D, forward_Up))
        .op(LV_MEMBER(D, back_Down))
        .op(LV_MEMBER(D, back_Up));
}

namespace {
// +1 for the first button alone, -1 for the second alone; both or neither cancel out.
int axis(bool positive, bool negative) {
    return positive == negative ? 0 : (positive ? 1 : -1);
}
}  // namespace

void dronecontrollerbyme::update() {
    dir = axis(rightPressed, leftPressed);
    dirUpDown = axis(uppressed, downpressed);
    dirforwardbackward = axis(forwardpressed, backwardpressed);

    Rigidbody* rb = gameObject().getComponent<Rigidbody>();
    if (!rb) return;  // a drone without a body has nothing to steer
    const Time& time = engine().time();
    // Paused, nothing moves: a zero frame time would aim the drone at a standstill.
    if (time.deltaTime <= 0.0f) return;
    const Vec3 local{static_cast<float>(dir), static_cast<float>(dirUpDown),
                     static_cast<float>(dirforwardbackward)};
    const Vec3 target = transform().transformDirection(local) * (time.deltaTime * speed);

    if (time.fixedTime != changeStepTime_) pendingChange_ = Vec3::zero();
    const Vec3 expected = rb->velocity() + pendingChange_;
    const Vec3 wanted = target - expected;
    const Vec3 change{Mathf::clamp(wanted.x, -maxVelocityChange, maxVelocityChange),
                      Mathf::clamp(wanted.y, -maxVelocityChange, maxVelocityChange),
                      Mathf::clamp(wanted.z, -maxVelocityChange, maxVelocityChange)};
    rb->AddForce(change, ForceMode::VelocityChange);
    pendingChange_ += change;
    changeStepTime_ = time.fixedTime;
}

}  // namespace lv
