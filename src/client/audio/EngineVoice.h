#pragma once

#include "client/audio/SynthParts.h"

namespace lv {

// The running note of one machine: a firing pulse at the engine's speed with its harmonics and a
// rough edge of combustion noise, brighter and louder under load. A drone's rotors use the same
// voice with a smooth blade hum and a motor whine in place of the diesel knock.
class EngineVoice {
public:
    struct Tone {
        float idleHz = 28.0f;  // firing rate at idle
        float topHz = 95.0f;   // at full revs
        float knock = 9.0f;    // sharpness of each firing pulse; 0 is a smooth hum
        float rough = 0.35f;   // combustion noise under load
        float whine = 0.0f;    // a high tone at eight times the note (electric motors, gearing)
        float loudness = 1.0f;
    };
    enum class Machine { Tractor, Combine, Forestry, Truck, Drone };
    static Tone toneOf(Machine machine);

    void setTone(const Tone& tone) { tone_ = tone; }
    // revs and load 0..1, gain 0..1 (0 fades the voice out); read by the next render.
    void setTarget(float revs, float load, float gain) {
        revsTarget_ = revs;
        loadTarget_ = load;
        gainTarget_ = gain;
    }
    // Adds `frames` mono samples into `out`.
    void render(float* out, int frames);
    // The note sounding now, in hertz (for the overlay and tests).
    float noteHz() const;

private:
    Tone tone_{};
    float revsTarget_ = 0.0f;
    float loadTarget_ = 0.0f;
    float gainTarget_ = 0.0f;
    synth::Glide revs_;
    synth::Glide load_;
    synth::Glide gain_;
    synth::Phase phase_;
    synth::Phase whinePhase_;
    synth::OnePole tone1_;
    synth::OnePole tone2_;
    synth::OnePole dc_;
    synth::Noise noise_{0x1234567u};
};

}  // namespace lv
