#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

namespace lv {

// A touch camera that circles its target under a one-finger drag and zooms with a two-finger
// pinch. On the desktop the client turns a mouse drag and the wheel into those touches.
class CameraRotation : public Component {
    LV_COMPONENT(CameraRotation)
public:
    static constexpr float kMinFieldOfView = 0.1f;
    static constexpr float kMaxFieldOfView = 179.9f;

    GameObject* target = nullptr;  // its transform is orbited and looked at
    bool enableRotation = true;
    float _smoothness = 0.5f;
    Vec3 _cameraOffset{};
    float rotationSpeedTouch = 5.0f;
    float zoomSpeedTouch = 0.5f;

    void start() override;
    void lateUpdate() override;

private:
    void orbit(float dragX);
    void pinch();
    bool warnedNoTarget_ = false;
};

}  // namespace lv
