#include "app/autopilot/DroneFlight.h"

#include <algorithm>
#include <cmath>

#include "app/autopilot/PlayerHands.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "flight/HeliController.h"

namespace lv {

namespace {

constexpr float kSlack = 0.6f;  // m/s of speed error left alone

// -1, 0 or 1: which way to push for a speed `v` when `wanted` is asked for.
int push(float v, float wanted) {
    if (v < wanted - kSlack) return 1;
    if (v > wanted + kSlack) return -1;
    return 0;
}

}  // namespace

DroneFlight::DroneFlight(PlayerHands& hands, HeliController& heli)
    : hands_(hands), heli_(heli), body_(heli.gameObject().getComponent<Rigidbody>()) {}

Vec3 DroneFlight::position() const {
    return heli_.transform().position();
}

void DroneFlight::setThrottle(float value) {
    if (value == throttle_) return;
    if (hands_.slide("ThrottleSlider", value)) throttle_ = value;
}

void DroneFlight::setPitch(int direction) {
    if (direction == pitch_) return;
    if (pitch_ > 0) hands_.hold("ForwardButton", false);
    if (pitch_ < 0) hands_.hold("BackButton", false);
    hands_.key(KeyCode::I, direction > 0);
    hands_.key(KeyCode::K, direction < 0);
    if (direction > 0) hands_.hold("ForwardButton", true);
    if (direction < 0) hands_.hold("BackButton", true);
    pitch_ = direction;
}

void DroneFlight::setRoll(int direction) {
    if (direction == roll_) return;
    hands_.key(KeyCode::L, direction > 0);
    hands_.key(KeyCode::J, direction < 0);
    roll_ = direction;
}

void DroneFlight::letGo() {
    setPitch(0);
    setRoll(0);
    setThrottle(0.0f);
}

void DroneFlight::steer(Vec3 target, float height) {
    const Vec3 p = position();
    const Vec3 v = body_ ? body_->velocity() : Vec3{};
    // Height: the slider's sign is all that counts; aim at a climb rate that shrinks near it.
    const float climb = std::clamp((height - p.y) * 0.8f, -3.0f, 3.0f);
    const int up = push(v.y, climb);
    setThrottle(up > 0 ? 1.0f : up < 0 ? -1.0f : 0.0f);

    // Ahead and sideways in the drone's own frame, which turns only a little on its own.
    Vec3 forward = heli_.transform().forward();
    forward.y = 0;
    forward = forward.sqrLength() > 1e-6f ? forward.normalized() : Vec3::forward();
    const Vec3 right = Vec3::cross(Vec3::up(), forward);
    Vec3 to = target - p;
    to.y = 0;
    const float topSpeed = std::clamp(heli_.MaxSpeed * 0.7f, 2.0f, 5.0f);
    // Gentle near the target: the faster models tilt harder and would overshoot it.
    Vec3 wanted = to * 0.35f;
    if (wanted.length() > topSpeed) wanted = wanted.normalized() * topSpeed;
    setPitch(push(Vec3::dot(v, forward), Vec3::dot(wanted, forward)));
    setRoll(push(Vec3::dot(v, right), Vec3::dot(wanted, right)));
}

bool DroneFlight::flyTo(Vec3 target, float height, float radius, bool settle, float limit,
                        const std::function<bool()>& until) {
    const double end = hands_.simulatedSeconds() + limit;
    while (hands_.simulatedSeconds() < end) {
        if (until && until()) return true;
        const Vec3 p = position();
        const Vec3 v = body_ ? body_->velocity() : Vec3{};
        Vec3 off = target - p;
        off.y = 0;
        const bool still = !settle || Vec3{v.x, 0, v.z}.length() < 1.5f;
        if (off.length() < radius && std::fabs(p.y - height) < 1.5f && still) return true;
        steer(target, height);
        hands_.frame();
    }
    return false;
}

bool DroneFlight::hover(Vec3 target, float height, float seconds,
                        const std::function<bool()>& until) {
    const double end = hands_.simulatedSeconds() + seconds;
    while (hands_.simulatedSeconds() < end) {
        if (until && until()) return true;
        steer(target, height);
        hands_.frame();
    }
    return until ? until() : true;
}

}  // namespace lv
