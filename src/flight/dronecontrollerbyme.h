#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

namespace lv {

// A drone steered by six held buttons: every frame its velocity is driven toward a target along
// its own right, up and forward axes, and nothing held brakes it to a stop.
class dronecontrollerbyme : public Component {
    LV_COMPONENT(dronecontrollerbyme)
public:
    bool rightPressed = false;
    bool leftPressed = false;
    bool uppressed = false;
    bool downpressed = false;
    bool forwardpressed = false;
    bool backwardpressed = false;
    int dir = 0;
    int dirUpDown = 0;
    int dirforwardbackward = 0;
    float speed = 10.0f;
    float maxVelocityChange = 10.0f;

    void RightButton_Down() { rightPressed = true; }
    void RightButton_Up() { rightPressed = false; }
    void LeftButton_Down() { leftPressed = true; }
    void LeftButton_Up() { leftPressed = false; }
    void UP_Down() { uppressed = true; }
    void UP_Up() { uppressed = false; }
    void Down_Down() { downpressed = true; }
    void Down_Up() { downpressed = false; }
    void forward_Down() { forwardpressed = true; }
    void forward_Up() { forwardpressed = false; }
    void back_Down() { backwardpressed = true; }
    void back_Up() { backwardpressed = false; }

    void update() override;

private:
    // Velocity changes wait in the body until the next physics step; when two frames fall
    // before one step, the second must not repeat the first one's change.
    Vec3 pendingChange_{};
    double changeStepTime_ = -1.0;
};

}  // namespace lv
