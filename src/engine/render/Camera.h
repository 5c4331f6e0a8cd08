#pragma once

#include "engine/core/Component.h"
#include "engine/math/Mat4.h"
#include "engine/render/Color.h"
#include "engine/ui/Rect.h"

namespace lv {

class Engine;

enum class CameraClear { Skybox, SolidColor, DepthOnly };
inline constexpr int kCameraClearCount = 3;

// A perspective view from its object along the object's forward axis. Among several enabled
// cameras the client draws them in ascending `depth`.
class Camera : public Component {
    LV_COMPONENT(Camera)
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;
    CameraClear clearFlags = CameraClear::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    // Where on the screen it draws, as fractions of the window from the bottom-left: a minimap
    // or a second view takes a part of it; the default is the whole window.
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};

    // The first enabled camera on an active object tagged "MainCamera", else the first enabled
    // one; null when there is none. Searches the open scene, then the kept objects.
    static Camera* main(Engine& engine);

    Mat4 viewMatrix() const;
    Mat4 projectionMatrix(float aspect) const;
};

}  // namespace lv
