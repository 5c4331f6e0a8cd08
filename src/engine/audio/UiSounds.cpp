/*
 * Gives each control press two traces: a counter in the engine's AudioSettings and a shared clip
 * offered to the one-shot journal. The counter goes up even while the journal is not recording,
 * because record() then simply returns.
 */
#include "engine/audio/UiSounds.h"

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSettings.h"
#include "engine/core/Engine.h"

namespace lv {

namespace {

// Made before the first frame, so the first press of a run allocates nothing either.
const std::shared_ptr<const AudioClip> kClickClip = AudioClip::make(UiSounds::kClick, 0.06f);
const std::shared_ptr<const AudioClip> kTickClip = AudioClip::make(UiSounds::kTick, 0.04f);

}  // namespace

void UiSounds::clicked(Engine& engine) {
    ++engine.services().getOrCreate<AudioSettings>().uiClicks;
    engine.oneShots().record(kClickClip);
}

void UiSounds::ticked(Engine& engine) {
    ++engine.services().getOrCreate<AudioSettings>().uiTicks;
    engine.oneShots().record(kTickClip);
}

// Callers can compare this with the count they last saw to find how many presses are new.
std::uint32_t UiSounds::clicks(Engine& engine) {
    return engine.services().getOrCreate<AudioSettings>().uiClicks;
}

std::uint32_t UiSounds::ticks(Engine& engine) {
    return engine.services().getOrCreate<AudioSettings>().uiTicks;
}

}  // namespace lv
