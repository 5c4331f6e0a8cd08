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
    t.field("rightPressed", &D::rightPressed)
        .field("leftPressed", &D::leftPressed)
        .field("uppressed", &D::uppressed)
        .field("downpressed", &D::downpressed)
        .field("forwardpressed", &D::forwardpressed)
        .field("backwardpressed", &D::backwardpressed)
        .field("dir", &D::dir)
        .field("dirUpDown", &D::dirUpDown)
        .field("dirforwardbackward", &D::dirforwardbackward)
        .field("speed", &D::speed)
        .field("maxVelocityChange", &D::maxVelocityChange)
        .op("RightButton_Down", &D::RightButton_Down)
        .op("RightButton_Up", &D::RightButton_Up)
        .op("LeftButton_Down", &D::LeftButton_Down)
        .op("LeftButton_Up", &D::LeftButton_Up)
        .op("UP_Down", &D::UP_Down)
        .op("UP_Up", &D::UP_Up)
        .op("Down_Down", &D::Down_Down)
        .op("Down_Up", &D::Down_Up)
        .op("forward_Down", &D::forward_Down)
        .op("forward_Up", &D::forward_Up)
        .op("back_Down", &D::back_Down)
        .op("back_Up", &D::back_Up);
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
