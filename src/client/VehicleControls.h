#pragma once

#include <algorithm>
#include <array>

#include "engine/core/ObjectHandle.h"
#include "engine/math/Vec2.h"
#include "platform/vehicle/ControlMode.h"

struct ImDrawList;

namespace lv {

class Engine;
class GameObject;
class TapTargets;

// The bridge between the pointer and the scene's own driving controls, which the UI draws and
// the game's logic (its control modes, the tutorial's locks and steps) knows. A hold on the
// accelerator, brake or a steering button drives while it lasts; the steering wheel turns with
// a drag about its centre; in tilt mode a hold on open ground low in the window leans the
// phone towards the pointer's side; the tutorial's walking stick walks the player while
// dragged and recentres when let go. Each pointer (the mouse, or one finger) holds a control
// of its own, so a thumb stays on the accelerator while the other steers. Here only the live
// parts are drawn over the scene's pictures: the wheel's turn, the lean and the stick's knob.
// Coordinates are window pixels, y down.
class VehicleControls {
public:
    static constexpr float maxWheelDegrees = 135.0f;

    // Pointer `id` went down on `hit` (the topmost widget under it, or null). True when it took
    // hold of a driving control; the tap still goes on to the UI, so a release on the same
    // button clicks it. A control another pointer holds, or a pointer past the few a hand
    // has, takes no second hold.
    bool pointerDown(int id, Engine& engine, const TapTargets& taps, GameObject* hit, Vec2 p,
                     Vec2 screen);
    void pointerMove(int id, Vec2 p);
    // Let go: the wheel springs back, the phone levels, the stick recentres. After a wheel or
    // tilt turn past half to one side, that side's steering button counts as tapped (the
    // tutorial teaches steering with those buttons).
    void pointerUp(int id, Engine& engine);
    bool holding(int id) const { return find(id) != nullptr; }

    // Each frame before the game runs: a hold whose control went away or was locked ends, and
    // the stick moves the walker.
    void update(Engine& engine);
    // The drive keys (or pad) just let go of a pedal or a side: that control counts as tapped,
    // as the pointer's release would, when it can be worked.
    void keyReleased(Engine& engine, float throttleBefore, float steerBefore);

    // The device's own lean, -1 (left) .. 1 (right), from its orientation sensor: the phone
    // turned like a wheel. It steers in tilt mode while no pointer holds the tilt; coming back
    // from past half to one side counts as a tap of that side's button, as a let-go tilt does.
    void deviceTilt(float lean) { deviceLean_ = std::clamp(lean, -1.0f, 1.0f); }

    float throttle() const;
    float steer() const;
    // After the UI is drawn: finds the wheel on screen, so its turn is drawn over it.
    void locate(Engine& engine, const TapTargets& taps, Vec2 screen);
    void draw(ImDrawList& list) const;

    // The wheel's turn in degrees for a drag from `grab` to `now` about `centre`, added to the
    // turn it had at the grab, within +-maxWheelDegrees. Clockwise on screen steers right.
    static float wheelTurn(Vec2 centre, Vec2 grab, Vec2 now, float turnAtGrab);
    // The stick's reading for a pointer at `p`: x turns right, y walks forward (drag up),
    // each -1..1 and together within the unit circle.
    static Vec2 stickReading(Vec2 centre, float radius, Vec2 p);

private:
    enum class Grip { None, Accelerate, Brake, Left, Right, Wheel, Tilt, Stick };
    struct Hold {
        int pointer = -1;
        Grip grip = Grip::None;
        ObjectHandle object;  // the scene control held
    };
    static constexpr std::size_t kHolds = 4;

    Hold* find(int id);
    const Hold* find(int id) const;
    const Hold* holdOf(Grip grip) const;
    bool take(Hold& hold, Engine& engine, const TapTargets& taps, GameObject* hit, Vec2 p);
    void release(Hold& hold, Engine& engine);
    // A turn let go at `turned` (-1..1): past half taps that side's steering button.
    static void tapSideOf(Engine& engine, float turned);
    static GameObject* held(Engine& engine, const Hold& hold);
    // The centre and radius of a widget as laid out (window pixels, y down).
    static bool circleOf(const TapTargets& taps, const GameObject& o, Vec2 screen, Vec2& centre,
                         float& radius);

    std::array<Hold, kHolds> holds_{};
    Vec2 screen_{};
    // The wheel, the tilt and the stick, each worked by one pointer at a time.
    Vec2 wheelGrab_{};
    float turnAtGrab_ = 0.0f;
    float wheelTurn_ = 0.0f;
    float tilt_ = 0.0f;
    float deviceLean_ = 0.0f;   // as the sensor last read
    float deviceSteer_ = 0.0f;  // what of it steers this frame (zero outside tilt mode)
    Vec2 stickCentre_{};
    float stickRadius_ = 0.0f;
    Vec2 stick_{};
    ObjectHandle walker_;
    bool wheelShown_ = false;
    Vec2 wheelCentre_{};
    float wheelRadius_ = 0.0f;
};

}  // namespace lv
