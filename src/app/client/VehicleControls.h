#pragma once

#include "engine/math/Vec2.h"
#include "platform/vehicle/ControlMode.h"

struct ImDrawList;

namespace lv {

// The phone's driving controls on the desktop, in the vehicle service's control mode: pedals in
// every mode, plus left / right buttons, a tilt read from the pointer's side of the window, or a
// steering wheel turned by dragging. Worked with the mouse held down; the client adds keyboard
// and game controller on top. Coordinates are window pixels, y down.
class VehicleControls {
public:
    static constexpr float maxWheelDegrees = 135.0f;

    // Places the controls for a window of this size and mode (call before pointer()).
    void layout(Vec2 screen, ControlMode mode);
    void draw(ImDrawList& list) const;

    // The pointer went down, moved or went up. True when it is on (or holding) a control, so
    // the UI below does not take it too.
    bool pointerDown(Vec2 p);
    void pointerMove(Vec2 p);
    void pointerUp();
    bool holding() const { return grip_ != Grip::None; }

    float throttle() const;
    float steer() const;

    // The wheel's turn in degrees for a drag from `grab` to `now` about `centre`, added to the
    // turn it had at the grab, within +-maxWheelDegrees. Clockwise on screen steers right.
    static float wheelTurn(Vec2 centre, Vec2 grab, Vec2 now, float turnAtGrab);

private:
    enum class Grip { None, Accelerate, Brake, Left, Right, Wheel, Tilt };
    struct Box {
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool contains(Vec2 p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
    };

    ControlMode mode_ = ControlMode::Buttons;
    Vec2 screen_{};
    float scale_ = 1.0f;
    Box accelerate_, brake_, left_, right_;
    Vec2 wheelCentre_{};
    float wheelRadius_ = 0.0f;
    Grip grip_ = Grip::None;
    Vec2 grab_{};
    float turnAtGrab_ = 0.0f;
    float wheelTurn_ = 0.0f;
    float tilt_ = 0.0f;
};

}  // namespace lv
