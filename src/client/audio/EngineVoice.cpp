#include "client/audio/EngineVoice.h"

#include <algorithm>
#include <cmath>

namespace lv {

using namespace synth;

EngineVoice::Tone EngineVoice::toneOf(Machine machine) {
    switch (machine) {
        case Machine::Tractor:
            return {28.0f, 92.0f, 9.0f, 0.35f, 0.0f, 1.0f};
        case Machine::Combine:
            return {24.0f, 70.0f, 7.0f, 0.45f, 0.08f, 1.1f};
        case Machine::Forestry:
            return {26.0f, 80.0f, 8.0f, 0.4f, 0.12f, 1.0f};
        case Machine::Truck:
            return {22.0f, 88.0f, 11.0f, 0.3f, 0.04f, 1.05f};
        case Machine::Drone:
            return {70.0f, 190.0f, 0.0f, 0.12f, 0.35f, 0.7f};
    }
    return {};
}

float EngineVoice::noteHz() const {
    return tone_.idleHz + (tone_.topHz - tone_.idleHz) * revs_.value;
}

void EngineVoice::render(float* out, int frames) {
    if (gainTarget_ <= 0.0f && gain_.value < 1e-4f) {
        gain_.value = 0.0f;
        return;
    }
    const float revsT = std::clamp(revsTarget_, 0.0f, 1.0f);
    const float loadT = std::clamp(loadTarget_, 0.0f, 1.0f);
    const float gainT = std::clamp(gainTarget_, 0.0f, 1.0f);
    for (int i = 0; i < frames; ++i) {
        // Revs climb in about a third of a second and fall a little slower, as a governor does.
        const float r = revs_.step(revsT, revsT > revs_.value ? 0.3f : 0.45f);
        const float l = load_.step(loadT, 0.15f);
        const float g = gain_.step(gainT, 0.12f);
        const float hz = tone_.idleHz + (tone_.topHz - tone_.idleHz) * r;
        const float p = phase_.advance(hz);
        float s = 0.55f * sine(p) + 0.25f * sine(2.0f * p + 0.3f) + 0.1f * sine(3.0f * p + 1.1f);
        if (tone_.knock > 0.0f) {
            // Each firing: a sharp pulse that decays over the cycle, with a burst of noise in it.
            const float pulse = std::exp(-p * tone_.knock);
            s += 0.6f * pulse + tone_.rough * (0.3f + 0.7f * l) * pulse * noise_.white();
        } else {
            s += tone_.rough * (0.2f + 0.5f * l) * noise_.white();
        }
        if (tone_.whine > 0.0f)
            s += tone_.whine * (0.4f + 0.6f * r) * sine(whinePhase_.advance(8.0f * hz));
        // Opens up under load: a muffled idle, a bright pull.
        const float cutoff = 250.0f + 2200.0f * l + 800.0f * r;
        s = tone2_.lowpass(tone1_.lowpass(s, cutoff), cutoff * 1.5f);
        s = dc_.highpass(s, 12.0f);
        out[i] += s * g * tone_.loudness * (0.55f + 0.45f * l) * 0.5f;
    }
}

}  // namespace lv
