#pragma once

#include <cstdint>

namespace lv {

// Engine-wide audio state, kept in the engine's services (see AudioListener and UiSounds).
struct AudioSettings {
    bool paused = false;
    float volume = 1.0f;
    std::uint32_t uiClicks = 0;  // buttons pressed
    std::uint32_t uiTicks = 0;   // toggles flipped, sliders moved a notch
};

}  // namespace lv
