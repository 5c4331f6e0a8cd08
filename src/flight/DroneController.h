#pragma once

#include "engine/core/Component.h"

namespace lv {

class Rigidbody;

// A drone moved by single pushes: each button press gives the body one kick of force along a
// world axis. The body keeps drifting until drag or a counter-push stops it.
class DroneController : public Component {
    LV_COMPONENT(DroneController)
public:
    float speed = 10.0f;

    void UPMovUP();
    void DownMovUp();
    void LeftMovUP();
    void RightMovUp();
    void forwardUP();
    void ReverseUP();

    void awake() override;

private:
    void push(float x, float y, float z);
    Rigidbody* body();
};

}  // namespace lv
