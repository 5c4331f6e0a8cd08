/*
 * Reads and writes the pause flag and master volume in the AudioSettings held by the engine's
 * services. No listener has to exist for these calls.
 */
#include "engine/audio/AudioListener.h"

#include <cmath>

#include "engine/audio/AudioSettings.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeBuilder.h"
#include "engine/math/Mathf.h"

namespace lv {

LV_REFLECT(AudioListener)

void AudioListener::reflect(TypeBuilder<AudioListener>&) {}

void AudioListener::setPause(Engine& engine, bool paused) {
    engine.services().getOrCreate<AudioSettings>().paused = paused;
}

bool AudioListener::paused(Engine& engine) {
    return engine.services().getOrCreate<AudioSettings>().paused;
}

void AudioListener::setVolume(Engine& engine, float volume) {
    // NaN is turned into silence here, so the stored volume is a real number within 0..1.
    engine.services().getOrCreate<AudioSettings>().volume =
        std::isnan(volume) ? 0.0f : Mathf::clamp01(volume);
}

float AudioListener::volume(Engine& engine) {
    return engine.services().getOrCreate<AudioSettings>().volume;
}

}  // namespace lv
