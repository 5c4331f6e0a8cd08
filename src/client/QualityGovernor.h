#pragma once

#include <array>
#include <cstddef>

namespace lv {

// Holds the frame rate on a slow GPU (or a software renderer) by drawing less of the 3D view:
// fewer pixels, then cheaper shadows, lean shading and fewer lights an object, then no shadows,
// a step at a time. It watches the time between frames; when most of the last frames took longer
// than the target it steps down, and when they left a good margin it tries the step above again,
// waiting longer each time a try had to be taken back, so it does not swing between two steps. The
// UI is never touched.
class QualityGovernor {
public:
    struct Step {
        float sceneScale;  // fraction of the window's pixels the 3D part is drawn at
        int shadows;       // 2 soft, 1 plain, 0 none
        int lights;        // point and spot lights an object is lit by, at most
        bool lean;         // cheaper shading (see SceneRenderer::setLeanShading)
    };
    static constexpr std::size_t kSteps = 7;
    static constexpr std::array<Step, kSteps> kLadder{{
        {1.0f, 2, 8, false},
        {0.85f, 2, 8, false},
        {0.75f, 1, 6, true},
        {0.65f, 1, 5, true},
        {0.6f, 0, 4, true},
        {0.5f, 0, 4, true},
        {0.42f, 0, 4, true},
    }};
    // Frames looked at before a judgement, and frames let pass after a change before the
    // frames count again (a new size's buffers, shaders compiled on first use).
    static constexpr std::size_t kWindow = 30;
    static constexpr int kSettle = 10;

    explicit QualityGovernor(double targetSeconds = 1.0 / 60.0) : target_(targetSeconds) {}

    // One frame's time from the start of the last frame to the start of this one.
    void frame(double seconds);
    // A new scene costs what it costs: the frames seen so far and the waits between tries of
    // the step above start afresh, from the step it is on.
    void sceneChanged();
    // Back to the top, afresh.
    void reset();
    std::size_t step() const { return step_; }
    const Step& current() const { return kLadder[step_]; }

private:
    double slowShare() const;  // the 90th percentile of the window, seconds

    double target_;
    std::array<double, kWindow> window_{};
    std::size_t filled_ = 0, next_ = 0;
    std::size_t step_ = 0;
    int settle_ = kSettle;
    // A try of the step above is taken back if it is too slow within this many frames; the
    // wait before the next try doubles each time that happens.
    int sinceRaise_ = -1;
    int raiseWait_ = 60, untilRaise_ = 0;
};

}  // namespace lv
