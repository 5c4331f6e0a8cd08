#pragma once

#include <vector>

namespace lv {

class Engine;
class HeliControllerButton;

// The drone's on-screen flight controls worked from the keyboard or a game controller, as a
// thumb would work them: climbing holds the up button and pushes the throttle up, descending
// holds the down button and pulls it down, turning holds left or right, and I / K hold forward
// and back. Letting go lets the throttle back to the middle (hold height) and taps the button
// as a release on it would, so the drone tutorial's steps follow the keys too.
class DroneKeys {
public:
    // One frame's drive inputs (-1..1: climb, turn right) and the forward / back keys. False
    // when no drone flies in the open scene (nothing was done).
    bool update(Engine& engine, float climb, float turn, bool forward, bool back);

private:
    enum Control { Up, Down, Left, Right, Forward, Back, Count };

    void set(Control c, bool down);

    bool held_[Count] = {};
    bool throttled_ = false;
    std::vector<HeliControllerButton*> buttons_;
};

}  // namespace lv
