#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/audio/AudioSource.h"

namespace lv {

class Engine;
class SoundBank;

// The game's sound through SDL: each playing audio source of the open scene and the kept objects
// is a voice (its clip, volume, pitch and loop, with the listener's master volume and pause),
// and one-shots play to their end. Without an audio device the game simply stays silent.
class AudioMixer {
public:
    static constexpr std::size_t maxVoices = 48;

    explicit AudioMixer(SoundBank& bank) : bank_(bank) {}
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;
    ~AudioMixer();

    bool open();
    // Once a frame, from the sources' state.
    void update(Engine& engine);
    // Voices sounding now (the overlay and tests).
    std::size_t activeVoices() const;

    // Mixes `frames` stereo frames into `out` (what the device callback runs; public for tests).
    void mix(float* out, int frames);

private:
    struct Voice {
        const float* samples = nullptr;
        std::size_t length = 0;
        double position = 0.0;
        float pitch = 1.0f;
        float gain = 0.0f;
        bool loop = false;
        bool active = false;
        const AudioSource* owner = nullptr;  // null for a one-shot
        const void* clip = nullptr;
        float lastTime = 0.0f;
        bool seen = false;
    };
    Voice* freeVoice();
    void start(Voice& v, const AudioClip& clip, float fromSeconds);

    SoundBank& bank_;
    std::uint32_t device_ = 0;
    std::array<Voice, maxVoices> voices_{};
    std::vector<AudioSource*> sources_;
    std::vector<AudioSource::OneShot> shots_;
};

}  // namespace lv
