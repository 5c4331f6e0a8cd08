#pragma once

#include <array>

#include "client/audio/SynthParts.h"

namespace lv {

// Fireworks for a win: shells whistle up, burst with a thump and a bang, and crackle as the
// stars fall, each from its own place across the sky. While the show is on new shells go up;
// when it ends the last ones finish. Renders stereo, every shell placed on its own.
class FireworksVoice {
public:
    // `show` > 0 keeps shells going up (and sets their loudness); 0 lets the sky fall quiet.
    void setShow(float show) { show_ = show; }
    // Adds `frames` interleaved stereo frames into `out`.
    void render(float* out, int frames);
    // Shells in the air or still crackling.
    int sounding() const;

private:
    struct Shell {
        enum class Stage { Idle, Rising, Bursting } stage = Stage::Idle;
        float left = 0.0f;  // seconds left in this stage
        float pan = 0.0f;
        float gain = 0.0f;
        float hz = 0.0f;       // the whistle
        float bang = 0.0f;     // the burst's envelope
        float thump = 0.0f;    // its low body
        float crackle = 0.0f;  // how much crackle is left
        float spark = 0.0f;    // one crackle's envelope
        synth::Phase whistle, body;
        synth::BandPass tone;
        synth::OnePole soft;
    };
    void launch();
    float shell(Shell& s);

    std::array<Shell, 6> shells_{};
    synth::Noise noise_{0xF12E5u};
    float show_ = 0.0f;
    float untilNext_ = 0.0f;
};

}  // namespace lv
