#pragma once

#include <functional>

#include "engine/math/Vec3.h"

namespace lv {

class HeliController;
class PlayerHands;
class Rigidbody;

// Flies the drone with its controls only: the throttle slider for height (it climbs above
// zero, sinks below, holds at zero), the roll keys for sideways and the forward / back
// buttons (held) or pitch keys for ahead. The controls are on or off, so each axis aims at a
// speed that shrinks with the distance left and taps its control when the speed is off by more
// than a little.
class DroneFlight {
public:
    DroneFlight(PlayerHands& hands, HeliController& heli);

    // Flies to `target` (ground position) at `height` metres; true once within `radius` of it
    // (and nearly still, when `settle`), or when `until` holds. False after `limit` seconds.
    bool flyTo(Vec3 target, float height, float radius, bool settle, float limit,
               const std::function<bool()>& until = {});
    // Holds the position for `seconds`, or until `until` holds.
    bool hover(Vec3 target, float height, float seconds, const std::function<bool()>& until = {});
    // Lets go of every control.
    void letGo();

    Vec3 position() const;

private:
    void steer(Vec3 target, float height);
    void setPitch(int direction);
    void setRoll(int direction);
    void setThrottle(float value);

    PlayerHands& hands_;
    HeliController& heli_;
    Rigidbody* body_ = nullptr;
    int pitch_ = 0;
    int roll_ = 0;
    float throttle_ = 0.0f;
};

}  // namespace lv
