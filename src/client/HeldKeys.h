#pragma once

#include <vector>

namespace lv {

class CutterControllerHold;
class Engine;
class HeliControllerButton;

// The on-screen controls that act while held — the drone's flight buttons and the forestry
// arm's — worked from the keyboard or a game controller, as a thumb would work them. In the
// air, climbing holds the up button and pushes the throttle up, descending holds the down
// button and pulls it down, turning holds left or right, and I / K hold forward and back;
// letting go lets the throttle back to the middle (hold height). With the arm's controls up,
// the same keys turn, raise and lower the arm. A key let go taps its button as a release on it
// would, so the tutorials' steps follow the keys too.
class HeldKeys {
public:
    // One frame's drive inputs (-1..1: forward or climb, turn right) and the forward / back
    // keys. False when neither a drone nor the arm's controls are up (nothing was done): the
    // inputs then drive the vehicle.
    bool update(Engine& engine, float climb, float turn, bool forward, bool back);

private:
    enum Control { Up, Down, Left, Right, Forward, Back, Count };

    bool fly(Engine& engine, const bool (&want)[Count], float climb);
    bool workArm(Engine& engine, const bool (&want)[Count]);
    void letGoAll();

    bool held_[Count] = {};
    bool throttled_ = false;
    std::vector<HeliControllerButton*> flight_;
    std::vector<CutterControllerHold*> arm_;
};

}  // namespace lv
