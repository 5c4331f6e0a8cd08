#pragma once

#include "engine/core/Component.h"

namespace lv {

// Trails its target at a distance behind and a height above it, easing into the target's
// heading and height; a camera button cycles four framings.
class CameraSmoothFollow : public Component {
    LV_COMPONENT(CameraSmoothFollow)
public:
    GameObject* target = nullptr;  // its transform is followed
    float distance = 10.0f;
    float height = 5.0f;
    float heightDamping = 2.0f;
    float rotationDamping = 3.0f;
    int CameraCounter = 0;

    // Close behind, straight overhead, far behind, low chase; then again from the first.
    void cameraChange();

    void lateUpdate() override;
};

}  // namespace lv
