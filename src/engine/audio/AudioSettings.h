#pragma once

namespace lv {

// Engine-wide audio state, kept in the engine's services (see AudioListener).
struct AudioSettings {
    bool paused = false;
    float volume = 1.0f;
};

}  // namespace lv
