#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "client/audio/EngineVoice.h"
#include "client/audio/FireworksVoice.h"
#include "client/audio/MusicComposer.h"
#include "client/audio/SoundScape.h"
#include "client/audio/TextureVoice.h"
#include "engine/audio/AudioSource.h"

namespace lv {

class Engine;
class SoundBank;

// The game's sound through SDL's audio callback (or any caller of `mix`, which needs no device):
// - each playing audio source of the open scene and the kept objects is a voice (its clip,
//   volume, pitch and loop, with the listener's master volume and pause), and one-shots play to
//   their end;
// - a source whose clip is music drives the composed music instead, at the source's volume (so
//   the music switch and the pause hold it), the menu's piece or the levels';
// - the machines, the work and the countryside are synthesised from what the scene is doing
//   (SoundScape), under the stored sound switch; what stands out in the world (fires, other
//   machines, cattle, birds, fireworks) is placed left or right and fainter with distance, the
//   player's own machine in the middle;
// - every control a player works clicks (a button) or ticks (a toggle, a slider's notch), unless
//   the screen played its own click for it.
// Without an audio device the game simply stays silent.
class AudioMixer {
public:
    static constexpr std::size_t maxVoices = 48;

    // The loudest sample of each part of the last mix, for the overlay and tests; the whole
    // mix before its final clamp (1 or more would clip), and each part's mean square.
    struct Meters {
        float clips = 0.0f;
        float machines = 0.0f;  // engines, rotors, work, ambience, placed sounds
        float music = 0.0f;
        float mix = 0.0f;      // what goes out, after the limiter
        float limiter = 1.0f;  // the lowest gain the limiter took the mix down to
        double clipsSquares = 0.0, machinesSquares = 0.0, musicSquares = 0.0, mixSquares = 0.0;
        int frames = 0;
    };

    explicit AudioMixer(SoundBank& bank);
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;
    ~AudioMixer();

    bool open();
    // Once a frame, from the sources' and the scene's state.
    void update(Engine& engine);
    // Voices sounding now (the overlay and tests).
    std::size_t activeVoices() const;

    // Mixes `frames` stereo frames into `out` (what the device callback runs; public for tests
    // and for hosts that pull the sound themselves).
    void mix(float* out, int frames);

    const Meters& meters() const { return meters_; }
    MusicComposer::Piece musicPiece() const { return music_.piece(); }
    float engineNoteHz() const { return engine_.noteHz(); }
    float rotorNoteHz() const { return rotor_.noteHz(); }
    const SoundScape::Targets& scene() const { return targets_; }

private:
    struct Voice {
        const float* samples = nullptr;
        std::size_t length = 0;
        double position = 0.0;
        float pitch = 1.0f;
        float gain = 0.0f;
        float pan = 0.0f;
        bool loop = false;
        bool active = false;
        const AudioSource* owner = nullptr;  // null for a one-shot
        const void* clip = nullptr;
        float lastTime = 0.0f;
        bool seen = false;
    };
    enum Texture { Spray, Water, Fire, Wind, Harvest, Saw, Birds, Hydraulic, TextureCount };
    static constexpr int kBlock = 512;
    // The composed music peaks high for its loudness (the kick drum): trimmed to sit under the
    // machines at full volume.
    static constexpr float kMusicLevel = 0.7f;
    // The mix never goes past this; louder moments are taken down smoothly, not clipped.
    static constexpr float kCeiling = 0.89f;  // -1 dB of full scale

    Voice* freeVoice();
    void start(Voice& v, const AudioClip& clip, float fromSeconds);
    void startSamples(const std::vector<float>* samples, float gain, float pan = 0.0f,
                      float pitch = 1.0f);
    void updateSources(Engine& engine, float master);
    void playControls(Engine& engine, float effects);
    void applyScene(const SoundScape::Targets& t, float effects);
    void mixBlock(float* out, int frames);

    SoundBank& bank_;
    std::uint32_t device_ = 0;
    std::array<Voice, maxVoices> voices_{};
    std::vector<AudioSource*> sources_;
    std::vector<AudioSource::OneShot> shots_;

    SoundScape scape_;
    SoundScape::Targets targets_;
    const std::vector<float>* coinJingle_ = nullptr;
    const std::vector<float>* wheelTick_ = nullptr;
    const std::vector<float>* click_ = nullptr;
    const std::vector<float>* tick_ = nullptr;
    const std::vector<float>* moo_ = nullptr;
    const std::vector<float>* airBrake_ = nullptr;
    const std::vector<float>* coupling_ = nullptr;
    std::uint32_t clicks_ = 0;
    std::uint32_t ticks_ = 0;
    bool controlsKnown_ = false;
    bool screenClicked_ = false;  // a screen played its own click this frame
    EngineVoice engine_;
    EngineVoice rotor_;
    EngineVoice other_;  // the nearest other machine, out in the world
    FireworksVoice fireworks_;
    float firePan_ = 0.0f;
    float otherPan_ = 0.0f;
    synth::Balance fireBalance_, birdBalance_, otherBalance_;
    std::array<TextureVoice, TextureCount> textures_;
    MusicComposer music_;
    float musicTarget_ = 0.0f;
    synth::Glide musicGain_;
    std::array<float, kBlock> machineBus_{};
    std::array<float, kBlock> scratch_{};
    std::array<float, 2 * kBlock> worldBus_{};  // placed sounds, stereo
    std::array<float, kBlock> musicBus_{};
    Meters meters_;
    float limiterGain_ = 1.0f;
};

}  // namespace lv
