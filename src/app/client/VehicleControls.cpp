/*
 * Turns one held pointer into throttle and steering values from -1 to 1, and draws the pedals and
 * the steering control behind them. layout places the hit areas for a window and mode, pointerDown
 * chooses a single grip, pointerMove updates the wheel or tilt, and pointerUp clears them.
 * throttle, steer and draw only read that state. With one grip at a time, a held pedal means steer
 * gives 0 and a held steering control means throttle gives 0. layout has to run first, because the
 * boxes, the wheel radius and the window size start at zero.
 */
#include "app/client/VehicleControls.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lv {

namespace {

constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

// Keeps the difference of two atan2 angles on the short way round. A drag from 170 to -170 degrees
// differs by -340, which becomes 20.
float wrapDegrees(float a) {
    while (a > 180.0f) a -= 360.0f;
    while (a < -180.0f) a += 360.0f;
    return a;
}

}  // namespace

float VehicleControls::wheelTurn(Vec2 centre, Vec2 grab, Vec2 now, float turnAtGrab) {
    // With y down, atan2 grows clockwise on screen.
    const float a0 = std::atan2(grab.y - centre.y, grab.x - centre.x) * kRadToDeg;
    const float a1 = std::atan2(now.y - centre.y, now.x - centre.x) * kRadToDeg;
    // Measured from the grab, not from the last move, so repeated moves do not add up rounding. A
    // wheel grabbed at 30 and dragged 120 further comes to 150 and stops at 135.
    return std::clamp(turnAtGrab + wrapDegrees(a1 - a0), -maxWheelDegrees, maxWheelDegrees);
}

void VehicleControls::layout(Vec2 screen, ControlMode mode) {
    // The held control may not exist in the new mode, so a mode change lets go of it. A resize in
    // the same mode keeps the grip.
    if (mode != mode_) {
        grip_ = Grip::None;
        wheelTurn_ = tilt_ = 0.0f;
    }
    mode_ = mode;
    screen_ = screen;
    // The smaller ratio keeps the controls in proportion: 1920 x 720 gives min(1.5, 1) = 1.
    scale_ = std::min(screen.x / 1280.0f, screen.y / 720.0f);
    const float s = 120.0f * scale_, m = 24.0f * scale_;
    // At 1280 x 720, s is 120 and m is 24: this pedal spans x 1136 to 1256 and y 540 to 696, and
    // the brake x 992 to 1112 and y 588 to 696.
    accelerate_ = {screen.x - m - s, screen.y - m - s * 1.3f, screen.x - m, screen.y - m};
    brake_ = {accelerate_.x0 - m - s, accelerate_.y0 + s * 0.4f, accelerate_.x0 - m, accelerate_.y1};
    left_ = {m, screen.y - m - s, m + s, screen.y - m};
    right_ = {left_.x1 + m, left_.y0, left_.x1 + m + s, left_.y1};
    wheelRadius_ = 110.0f * scale_;
    // The wheel takes the same corner as the left and right buttons, so the boxes overlap and
    // pointerDown has to check the mode before it tests either.
    wheelCentre_ = {m + wheelRadius_, screen.y - m - wheelRadius_};
}

bool VehicleControls::pointerDown(Vec2 p) {
    // The pedals come first because tilt accepts the whole lower half of the window and would
    // otherwise take their presses.
    if (accelerate_.contains(p)) {
        grip_ = Grip::Accelerate;
    } else if (brake_.contains(p)) {
        grip_ = Grip::Brake;
    } else if (mode_ == ControlMode::Buttons && left_.contains(p)) {
        grip_ = Grip::Left;
    } else if (mode_ == ControlMode::Buttons && right_.contains(p)) {
        grip_ = Grip::Right;
    } else if (mode_ == ControlMode::SteeringWheel &&
               std::hypot(p.x - wheelCentre_.x, p.y - wheelCentre_.y) <= wheelRadius_) {
        grip_ = Grip::Wheel;
        grab_ = p;
        // Later moves add to this turn, so taking hold of the wheel does not make it jump.
        turnAtGrab_ = wheelTurn_;
    } else if (mode_ == ControlMode::Tilt && p.y > screen_.y * 0.5f) {
        // The lower half of the window stands for the phone being held: the pointer's side
        // is the tilt.
        grip_ = Grip::Tilt;
        // Reads the tilt at once, so a press steers before the pointer moves. grip_ has to be set
        // by then, since pointerMove acts on it.
        pointerMove(p);
    } else {
        return false;
    }
    return true;
}

// Pedals and buttons ignore movement: sliding off one keeps it held until pointerUp.
void VehicleControls::pointerMove(Vec2 p) {
    if (grip_ == Grip::Wheel) wheelTurn_ = wheelTurn(wheelCentre_, grab_, p, turnAtGrab_);
    if (grip_ == Grip::Tilt && screen_.x > 0) {
        // Full tilt is reached 35% of the width from the middle. At 1280 wide that is 448 pixels,
        // so x = 864 gives 224 / 448 = 0.5.
        tilt_ = std::clamp((p.x - screen_.x * 0.5f) / (screen_.x * 0.35f), -1.0f, 1.0f);
    }
}

void VehicleControls::pointerUp() {
    // Let go, the wheel springs back and the phone levels, as the game's touch controls do.
    grip_ = Grip::None;
    wheelTurn_ = 0.0f;
    tilt_ = 0.0f;
}

float VehicleControls::throttle() const {
    if (grip_ == Grip::Accelerate) return 1.0f;
    if (grip_ == Grip::Brake) return -1.0f;
    return 0.0f;
}

float VehicleControls::steer() const {
    switch (grip_) {
        case Grip::Left: return -1.0f;
        case Grip::Right: return 1.0f;
        // The clamp in wheelTurn keeps this within -1 to 1; a turn of 67.5 degrees steers 0.5.
        case Grip::Wheel: return wheelTurn_ / maxWheelDegrees;
        case Grip::Tilt: return tilt_;
        default: return 0.0f;
    }
}

void VehicleControls::draw(ImDrawList& list) const {
    const ImU32 idle = IM_COL32(255, 255, 255, 90), held = IM_COL32(255, 255, 255, 170);
    const ImU32 mark = IM_COL32(30, 30, 30, 200);
    const float r = 14.0f * scale_;
    auto pad = [&](const Box& b, bool on) {
        list.AddRectFilled({b.x0, b.y0}, {b.x1, b.y1}, on ? held : idle, r);
    };
    pad(accelerate_, grip_ == Grip::Accelerate);
    pad(brake_, grip_ == Grip::Brake);
    // Pedal marks: an up chevron to go, a bar to brake.
    const ImVec2 ac{(accelerate_.x0 + accelerate_.x1) / 2, (accelerate_.y0 + accelerate_.y1) / 2};
    const float u = 22.0f * scale_;
    list.AddTriangleFilled({ac.x, ac.y - u}, {ac.x + u, ac.y + u * 0.6f}, {ac.x - u, ac.y + u * 0.6f}, mark);
    const ImVec2 bc{(brake_.x0 + brake_.x1) / 2, (brake_.y0 + brake_.y1) / 2};
    list.AddRectFilled({bc.x - u, bc.y - u * 0.3f}, {bc.x + u, bc.y + u * 0.3f}, mark);

    if (mode_ == ControlMode::Buttons) {
        pad(left_, grip_ == Grip::Left);
        pad(right_, grip_ == Grip::Right);
        const ImVec2 lc{(left_.x0 + left_.x1) / 2, (left_.y0 + left_.y1) / 2};
        const ImVec2 rc{(right_.x0 + right_.x1) / 2, (right_.y0 + right_.y1) / 2};
        list.AddTriangleFilled({lc.x - u, lc.y}, {lc.x + u * 0.6f, lc.y - u}, {lc.x + u * 0.6f, lc.y + u}, mark);
        list.AddTriangleFilled({rc.x + u, rc.y}, {rc.x - u * 0.6f, rc.y + u}, {rc.x - u * 0.6f, rc.y - u}, mark);
    } else if (mode_ == ControlMode::SteeringWheel) {
        const ImVec2 c{wheelCentre_.x, wheelCentre_.y};
        list.AddCircle(c, wheelRadius_ * 0.85f, grip_ == Grip::Wheel ? held : idle, 48, 18.0f * scale_);
        // Spokes turn with the wheel so the player sees how far it is turned.
        const float a = (wheelTurn_ - 90.0f) / kRadToDeg;
        // The offsets are thirds of a turn in radians. With the wheel straight, the first spoke
        // stands at -90 degrees, which is up when y grows downward.
        for (float offset : {0.0f, 2.0944f, 4.1888f}) {
            const float t = a + offset;
            list.AddLine(c, {c.x + std::cos(t) * wheelRadius_ * 0.8f, c.y + std::sin(t) * wheelRadius_ * 0.8f},
                         idle, 10.0f * scale_);
        }
        list.AddCircleFilled(c, wheelRadius_ * 0.18f, held);
    } else {
        // Tilt: a level line leaning with the pointer.
        const ImVec2 c{screen_.x * 0.5f, screen_.y - 60.0f * scale_};
        const float lean = tilt_ * 30.0f / kRadToDeg, len = 120.0f * scale_;
        list.AddLine({c.x - std::cos(lean) * len, c.y - std::sin(lean) * len},
                     {c.x + std::cos(lean) * len, c.y + std::sin(lean) * len},
                     grip_ == Grip::Tilt ? held : idle, 8.0f * scale_);
        list.AddCircleFilled(c, 10.0f * scale_, held);
    }
}

}  // namespace lv
