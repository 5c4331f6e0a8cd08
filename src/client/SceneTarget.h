#pragma once

namespace lv {

// Where the 3D part of a frame is drawn: straight into the window, or, at a scene scale under
// one, into an offscreen colour and depth buffer of that fraction of the window's pixels, which
// is then stretched over the window before the UI is drawn on it at full resolution. Fewer
// pixels shaded is what a phone's GPU (or software WebGL) needs most.
class SceneTarget {
public:
    SceneTarget() = default;
    SceneTarget(const SceneTarget&) = delete;
    SceneTarget& operator=(const SceneTarget&) = delete;
    ~SceneTarget();

    // Binds what the scene draws into; `drawWidth` x `drawHeight` is the size to draw at.
    void begin(int width, int height, float scale, int& drawWidth, int& drawHeight);
    // Puts the scene on the window (when it went elsewhere) and binds the window again.
    void end(int width, int height);
    // Lets go of the offscreen buffers (while the GL context is still there).
    void release();

private:
    unsigned fbo_ = 0, color_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
    bool offscreen_ = false;
};

}  // namespace lv
