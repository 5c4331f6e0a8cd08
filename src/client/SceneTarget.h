#pragma once

#include <memory>

namespace lv {

class ShaderProgram;

// Where the 3D part of a frame is drawn: straight into the window, or, at a scene scale under
// one, into an offscreen colour and depth buffer of that fraction of the window's pixels, which
// is then stretched over the window (a blit, which a software renderer does for less than
// drawing it; a multisampled window cannot take a blit and gets it drawn as a picture) before
// the UI is drawn on it at full resolution. Fewer pixels shaded is what a phone's GPU
// (or a software renderer) needs most.
class SceneTarget {
public:
    SceneTarget();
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
    void releaseBuffers();

    unsigned fbo_ = 0, color_ = 0, depth_ = 0, vao_ = 0;
    std::unique_ptr<ShaderProgram> copy_;
    int uScene_ = -1;
    bool cannotDrawOffscreen_ = false;
    int width_ = 0, height_ = 0;
    bool offscreen_ = false;
    bool windowMultisampled_ = false;
};

}  // namespace lv
