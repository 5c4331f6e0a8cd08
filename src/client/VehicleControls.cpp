#include "client/VehicleControls.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "client/TapTargets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "platform/vehicle/TouchDrivingControls.h"
#include "tutorial/Tutorial.h"
#include "tutorial/WalkingCharacter.h"

namespace lv {

namespace {

constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

float wrapDegrees(float a) {
    while (a > 180.0f) a -= 360.0f;
    while (a < -180.0f) a += 360.0f;
    return a;
}

bool under(const GameObject* o, const GameObject* parent) {
    for (; o && parent; o = o->parent()) {
        if (o == parent) return true;
    }
    return false;
}

Button* buttonOf(GameObject* o) {
    return o ? o->getComponent<Button>() : nullptr;
}

}  // namespace

float VehicleControls::wheelTurn(Vec2 centre, Vec2 grab, Vec2 now, float turnAtGrab) {
    // With y down, atan2 grows clockwise on screen.
    const float a0 = std::atan2(grab.y - centre.y, grab.x - centre.x) * kRadToDeg;
    const float a1 = std::atan2(now.y - centre.y, now.x - centre.x) * kRadToDeg;
    return std::clamp(turnAtGrab + wrapDegrees(a1 - a0), -maxWheelDegrees, maxWheelDegrees);
}

Vec2 VehicleControls::stickReading(Vec2 centre, float radius, Vec2 p) {
    if (radius <= 0.0f) return {};
    Vec2 v{(p.x - centre.x) / radius, (centre.y - p.y) / radius};
    const float length = std::hypot(v.x, v.y);
    if (length > 1.0f) v = {v.x / length, v.y / length};
    return v;
}

bool VehicleControls::circleOf(const TapTargets& taps, const GameObject& o, Vec2 screen,
                               Vec2& centre, float& radius) {
    Rect r;
    if (!taps.rectOf(o, r)) return false;
    centre = {r.x + r.width * 0.5f, screen.y - (r.y + r.height * 0.5f)};
    radius = std::min(r.width, r.height) * 0.5f;
    return true;
}

VehicleControls::Hold* VehicleControls::find(int id) {
    for (Hold& h : holds_) {
        if (h.grip != Grip::None && h.pointer == id) return &h;
    }
    return nullptr;
}

const VehicleControls::Hold* VehicleControls::find(int id) const {
    return const_cast<VehicleControls*>(this)->find(id);
}

const VehicleControls::Hold* VehicleControls::holdOf(Grip grip) const {
    for (const Hold& h : holds_) {
        if (h.grip == grip) return &h;
    }
    return nullptr;
}

bool VehicleControls::pointerDown(int id, Engine& engine, const TapTargets& taps, GameObject* hit,
                                  Vec2 p, Vec2 screen) {
    screen_ = screen;
    if (Hold* old = find(id)) release(*old, engine);  // a lost release
    for (Hold& h : holds_) {
        if (h.grip != Grip::None) continue;
        h.pointer = id;
        if (take(h, engine, taps, hit, p)) return true;
        h = Hold{};
        return false;
    }
    return false;
}

bool VehicleControls::take(Hold& hold, Engine& engine, const TapTargets& taps, GameObject* hit,
                           Vec2 p) {
    auto grab = [&](Grip grip, GameObject* o) {
        if (holdOf(grip)) return false;  // another finger has it
        hold.grip = grip;
        hold.object = o ? o->handle() : ObjectHandle{};
        return true;
    };
    if (const Tutorial* t = engine.findObjectOfType<Tutorial>();
        t && hit && under(hit, t->WalkingJoysticks)) {
        WalkingCharacter* walker = t->ThirdPErsonController
                                       ? t->ThirdPErsonController->getComponent<WalkingCharacter>()
                                       : nullptr;
        if (walker && walker->gameObject().activeInHierarchy() && !holdOf(Grip::Stick) &&
            circleOf(taps, *hit, screen_, stickCentre_, stickRadius_) && grab(Grip::Stick, hit)) {
            walker_ = walker->gameObject().handle();
            pointerMove(hold.pointer, p);
            return true;
        }
    }
    const TouchDrivingControls* touch = engine.findObjectOfType<TouchDrivingControls>();
    if (!touch) return false;
    const struct {
        GameObject* object;
        Grip grip;
    } pressed[] = {{touch->AccelerateButton, Grip::Accelerate},
                   {touch->BrakeButton, Grip::Brake},
                   {touch->LeftButton, Grip::Left},
                   {touch->RightButton, Grip::Right}};
    for (const auto& c : pressed) {
        const Button* b = buttonOf(c.object);
        if (hit && hit == c.object && b && b->canInteract()) return grab(c.grip, hit);
    }
    if (hit && hit == touch->SteeringWheel && !holdOf(Grip::Wheel) &&
        circleOf(taps, *hit, screen_, wheelCentre_, wheelRadius_)) {
        wheelGrab_ = p;
        turnAtGrab_ = wheelTurn_;
        return grab(Grip::Wheel, hit);
    }
    // Tilting reads the lower half of the window, away from the other controls, as the phone
    // would be held.
    if (touch->shownMode() == ControlMode::Tilt && touch->gameObject().activeInHierarchy() &&
        (!hit || hit == touch->TiltMarker) && p.y > screen_.y * 0.5f && grab(Grip::Tilt, nullptr)) {
        pointerMove(hold.pointer, p);
        return true;
    }
    return false;
}

void VehicleControls::pointerMove(int id, Vec2 p) {
    const Hold* h = find(id);
    if (!h) return;
    if (h->grip == Grip::Wheel) wheelTurn_ = wheelTurn(wheelCentre_, wheelGrab_, p, turnAtGrab_);
    if (h->grip == Grip::Tilt && screen_.x > 0) {
        tilt_ = std::clamp((p.x - screen_.x * 0.5f) / (screen_.x * 0.35f), -1.0f, 1.0f);
    }
    if (h->grip == Grip::Stick) stick_ = stickReading(stickCentre_, stickRadius_, p);
}

void VehicleControls::pointerUp(int id, Engine& engine) {
    if (Hold* h = find(id)) release(*h, engine);
}

void VehicleControls::release(Hold& hold, Engine& engine) {
    const Grip grip = hold.grip;
    const float turned = grip == Grip::Wheel  ? wheelTurn_ / maxWheelDegrees
                         : grip == Grip::Tilt ? tilt_
                                              : 0.0f;
    hold = Hold{};
    if (grip == Grip::Wheel) wheelTurn_ = 0.0f;
    if (grip == Grip::Tilt) tilt_ = 0.0f;
    if (grip == Grip::Stick) {
        stick_ = {};
        if (GameObject* o = engine.resolve(walker_)) {
            if (WalkingCharacter* w = o->getComponent<WalkingCharacter>())
                w->joystickForward = w->joystickTurn = 0.0f;
        }
    }
    tapSideOf(engine, turned);
}

void VehicleControls::tapSideOf(Engine& engine, float turned) {
    if (std::fabs(turned) < 0.5f) return;
    // The side's button is hidden in these modes; a lock the game put on it still holds.
    const TouchDrivingControls* touch = engine.findObjectOfType<TouchDrivingControls>();
    Button* side =
        touch ? buttonOf(turned < 0.0f ? touch->LeftButton : touch->RightButton) : nullptr;
    if (side && side->interactable && side->enabled()) side->onClick.invoke(engine);
}

GameObject* VehicleControls::held(Engine& engine, const Hold& hold) {
    return hold.object.valid() ? engine.resolve(hold.object) : nullptr;
}

void VehicleControls::update(Engine& engine) {
    const TouchDrivingControls* touch = engine.findObjectOfType<TouchDrivingControls>();
    const bool tiltShown =
        touch && touch->shownMode() == ControlMode::Tilt && touch->gameObject().activeInHierarchy();
    const bool byDevice = tiltShown && !holdOf(Grip::Tilt);
    const float lean = byDevice ? deviceLean_ : 0.0f;
    if (byDevice && std::fabs(lean) < 0.5f) tapSideOf(engine, deviceSteer_);
    deviceSteer_ = lean;
    for (Hold& h : holds_) {
        if (h.grip == Grip::None || h.grip == Grip::Tilt) continue;
        GameObject* o = held(engine, h);
        const Button* b = buttonOf(o);
        const bool gone = !o || !o->activeInHierarchy() || (b && !b->canInteract());
        if (h.grip == Grip::Stick) {
            GameObject* walkerObject = engine.resolve(walker_);
            WalkingCharacter* w =
                walkerObject ? walkerObject->getComponent<WalkingCharacter>() : nullptr;
            if (!gone && w) {
                w->joystickForward = stick_.y;
                w->joystickTurn = stick_.x;
                continue;
            }
        }
        if (gone) release(h, engine);
    }
}

void VehicleControls::keyReleased(Engine& engine, float throttleBefore, float steerBefore) {
    const TouchDrivingControls* touch = engine.findObjectOfType<TouchDrivingControls>();
    if (!touch) return;
    auto tap = [](GameObject* o) {
        if (Button* b = buttonOf(o)) b->click();
    };
    if (throttleBefore > 0.0f) tap(touch->AccelerateButton);
    if (throttleBefore < 0.0f) tap(touch->BrakeButton);
    if (steerBefore < 0.0f) tap(touch->LeftButton);
    if (steerBefore > 0.0f) tap(touch->RightButton);
}

float VehicleControls::throttle() const {
    float t = 0.0f;
    if (holdOf(Grip::Accelerate)) t += 1.0f;
    if (holdOf(Grip::Brake)) t -= 1.0f;
    return t;
}

float VehicleControls::steer() const {
    float s = 0.0f;
    if (holdOf(Grip::Left)) s -= 1.0f;
    if (holdOf(Grip::Right)) s += 1.0f;
    if (holdOf(Grip::Wheel)) s += wheelTurn_ / maxWheelDegrees;
    s += holdOf(Grip::Tilt) ? tilt_ : deviceSteer_;
    return std::clamp(s, -1.0f, 1.0f);
}

void VehicleControls::locate(Engine& engine, const TapTargets& taps, Vec2 screen) {
    screen_ = screen;
    const TouchDrivingControls* touch = engine.findObjectOfType<TouchDrivingControls>();
    wheelShown_ = touch && touch->SteeringWheel && touch->SteeringWheel->activeInHierarchy() &&
                  circleOf(taps, *touch->SteeringWheel, screen, wheelCentre_, wheelRadius_);
}

void VehicleControls::draw(ImDrawList& list) const {
    const ImU32 idle = IM_COL32(255, 255, 255, 150), held = IM_COL32(255, 255, 255, 220);
    const ImU32 mark = IM_COL32(30, 30, 30, 200);
    const float scale = std::min(screen_.x / 1280.0f, screen_.y / 720.0f);
    if (wheelShown_) {
        // The rim and spokes turn with the drag, so the player sees how far it is turned.
        const ImVec2 c{wheelCentre_.x, wheelCentre_.y};
        const float r = wheelRadius_;
        list.AddCircle(c, r * 0.85f, holdOf(Grip::Wheel) ? held : idle, 48, 18.0f * scale);
        const float a = (wheelTurn_ - 90.0f) / kRadToDeg;
        for (float offset : {0.0f, 2.0944f, 4.1888f}) {
            const float t = a + offset;
            list.AddLine(c, {c.x + std::cos(t) * r * 0.8f, c.y + std::sin(t) * r * 0.8f}, idle,
                         10.0f * scale);
        }
        list.AddCircleFilled({c.x + std::cos(a) * r * 0.85f, c.y + std::sin(a) * r * 0.85f},
                             9.0f * scale, mark);
        list.AddCircleFilled(c, r * 0.18f, held);
    }
    if (holdOf(Grip::Tilt) || deviceSteer_ != 0.0f) {
        // A level line leaning with the pointer or the phone.
        const ImVec2 c{screen_.x * 0.5f, screen_.y - 60.0f * scale};
        const float turn = holdOf(Grip::Tilt) ? tilt_ : deviceSteer_;
        const float lean = turn * 30.0f / kRadToDeg, len = 120.0f * scale;
        list.AddLine({c.x - std::cos(lean) * len, c.y - std::sin(lean) * len},
                     {c.x + std::cos(lean) * len, c.y + std::sin(lean) * len}, held, 8.0f * scale);
        list.AddCircleFilled(c, 10.0f * scale, held);
    }
    if (holdOf(Grip::Stick)) {
        const ImVec2 knob{stickCentre_.x + stick_.x * stickRadius_ * 0.6f,
                          stickCentre_.y - stick_.y * stickRadius_ * 0.6f};
        list.AddCircle({stickCentre_.x, stickCentre_.y}, stickRadius_ * 0.6f, idle, 40,
                       4.0f * scale);
        list.AddCircleFilled(knob, stickRadius_ * 0.3f, held);
    }
}

}  // namespace lv
