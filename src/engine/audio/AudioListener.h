#pragma once

#include "engine/core/Component.h"

namespace lv {

class Engine;

// The ears of the scene, usually on the camera. The global pause and master volume belong to the
// engine rather than to any one listener, so they hold across scene changes.
class AudioListener : public Component {
    LV_COMPONENT(AudioListener)
public:
    // Pausing holds every source (except those that ignore it) where it is; unpausing resumes.
    static void setPause(Engine& engine, bool paused);
    static bool paused(Engine& engine);
    // Master volume, kept within 0..1.
    static void setVolume(Engine& engine, float volume);
    static float volume(Engine& engine);
};

}  // namespace lv
