#pragma once

#include "engine/math/Mat4.h"
#include "engine/math/Vec3.h"

namespace lv {

// One camera's view of the frame, as the 3D passes need it.
struct ViewInfo {
    Mat4 view;
    Mat4 projection;
    Mat4 viewProjection;
    Vec3 eye{};
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
    Vec3 forward{0, 0, 1};
    float farPlane = 1000.0f;
};

}  // namespace lv
