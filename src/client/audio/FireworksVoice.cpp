/*
 * Synthesises a fireworks show sample by sample from a fixed pool of shells. While the show is on,
 * render counts down to the next launch, which claims an idle slot. The slot then goes from rising
 * to bursting and back to idle.
 */
#include "client/audio/FireworksVoice.h"

#include <algorithm>
#include <cmath>

namespace lv {

using namespace synth;

int FireworksVoice::sounding() const {
    return static_cast<int>(std::count_if(shells_.begin(), shells_.end(), [](const Shell& s) {
        return s.stage != Shell::Stage::Idle;
    }));
}

// With every slot busy no shell goes up, and render still draws a fresh wait before the next try.
void FireworksVoice::launch() {
    for (Shell& s : shells_) {
        if (s.stage != Shell::Stage::Idle) continue;
        s = Shell{};
        s.stage = Shell::Stage::Rising;
        s.left = 0.5f + 0.5f * noise_.unit();
        s.pan = 1.6f * (noise_.unit() - 0.5f);
        // Loudness is fixed here: a later setShow leaves shells already in the air as they are.
        s.gain = std::clamp(show_, 0.0f, 1.0f) * (0.6f + 0.4f * noise_.unit());
        s.hz = 900.0f + 500.0f * noise_.unit();
        return;
    }
}

float FireworksVoice::shell(Shell& s) {
    constexpr float dt = 1.0f / kRate;
    if (s.stage == Shell::Stage::Rising) {
        s.left -= dt;
        s.hz *= 1.0f + 1.2f * dt;  // the whistle climbs as the shell does
        const float hiss = s.soft.lowpass(noise_.white(), 3000.0f);
        const float out = 0.05f * sine(s.whistle.advance(s.hz)) + 0.03f * hiss;
        if (s.left <= 0.0f) {
            s.stage = Shell::Stage::Bursting;
            s.bang = 1.0f;
            s.thump = 1.0f;
            s.crackle = 1.0f;
        }
        return out * s.gain;
    }
    // The burst: a broad bang and a low thump that die in a fraction of a second, then the
    // falling stars' crackle, sparser and fainter as it goes.
    s.bang *= 0.99965f;
    s.thump *= 0.9997f;
    s.crackle *= 0.99995f;
    // Scaling the chance by dt gives about 160 sparks a second at full crackle, 80 at half.
    if (noise_.unit() < 160.0f * s.crackle * dt) s.spark = 0.5f + 0.5f * noise_.unit();
    s.spark *= 0.996f;
    const float n = noise_.white();
    const float bang = s.bang * s.bang * s.soft.lowpass(n, 2500.0f);
    const float thump = s.thump * s.thump * sine(s.body.advance(55.0f + 40.0f * s.thump));
    const float spark = s.spark * s.crackle * s.tone.run(n, 4200.0f, 1.2f);
    // Crackle decides when the slot frees: at these per-sample factors the bang passes its limit
    // after about 19,700 samples, crackle after about 78,000.
    if (s.crackle < 0.02f && s.bang < 0.001f) s.stage = Shell::Stage::Idle;
    return s.gain * (0.7f * bang + 0.35f * thump + 0.45f * spark);
}

void FireworksVoice::render(float* out, int frames) {
    // With the show off, shells still in the air must be rendered to their end.
    if (show_ <= 0.0f && sounding() == 0) return;
    for (int i = 0; i < frames; ++i) {
        if (show_ > 0.0f) {
            untilNext_ -= 1.0f / kRate;
            if (untilNext_ <= 0.0f) {
                launch();
                untilNext_ = 0.25f + 0.6f * noise_.unit();
            }
        }
        for (Shell& s : shells_) {
            if (s.stage == Shell::Stage::Idle) continue;
            const float v = shell(s);
            out[2 * i] += v * Balance::leftOf(s.pan);
            out[2 * i + 1] += v * Balance::rightOf(s.pan);
        }
    }
}

}  // namespace lv
