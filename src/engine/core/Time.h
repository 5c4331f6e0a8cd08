#pragma once

#include <cstdint>

namespace lv {

// The frame clock. Scaled time stops at time scale 0, and with it the physics steps, scheduled
// operations and timed sequences.
struct Time {
    static constexpr float fixedDeltaTime = 0.02f;
    // Past this a slow frame is cut short, so one hitch cannot queue a flood of physics steps.
    static constexpr float maximumDeltaTime = 1.0f / 3.0f;

    float timeScale = 1.0f;
    float deltaTime = 0.0f;  // scaled; the fixed step while inside a physics step
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;  // scaled game time since the run began
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    std::uint64_t frameCount = 0;
    std::uint64_t fixedStepCount = 0;  // physics steps run so far; names the step in progress
    bool inFixedStep = false;
};

}  // namespace lv
