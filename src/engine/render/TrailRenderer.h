#pragma once

#include "engine/render/Renderer.h"

namespace lv {

// A ribbon left behind a moving object; points older than `time` seconds fade out. The client
// keeps the points; Clear() tells it to drop them.
class TrailRenderer : public Renderer {
    LV_COMPONENT(TrailRenderer)
public:
    float time = 5.0f;
    float startWidth = 1.0f;
    float endWidth = 0.0f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    bool emitting = true;
    // 0: a plain ribbon turned to face the camera. More: the ribbon lies flat on the ground as
    // worked soil, ridged into that many furrows along its length.
    int furrows = 0;

    void Clear() { ++clearCount_; }
    // Bumped by every Clear(), so the client can tell when to drop its points.
    unsigned clearCount() const { return clearCount_; }

private:
    unsigned clearCount_ = 0;
};

}  // namespace lv
