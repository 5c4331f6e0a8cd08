#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

namespace lv::synth {

// The small pieces every synthesised sound is made of. Plain values, no allocation: voices hold
// them by value and run them sample by sample inside the audio callback.

inline constexpr float kRate = 44100.0f;
inline constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// A fast, repeatable noise source (xorshift): the same seed gives the same sound.
struct Noise {
    std::uint32_t state = 0x9E3779B9u;
    Noise() = default;
    explicit Noise(std::uint32_t seed) : state(seed ? seed : 1u) {}
    std::uint32_t next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    // -1..1
    float white() { return static_cast<float>(next() >> 8) * (2.0f / 16777216.0f) - 1.0f; }
    // 0..1
    float unit() { return static_cast<float>(next() >> 8) * (1.0f / 16777216.0f); }
};

// One-pole low-pass; high-pass is the input minus it.
struct OnePole {
    float z = 0.0f;
    float lowpass(float x, float hz) {
        const float a = 1.0f - std::exp(-kTwoPi * hz / kRate);
        z += a * (x - z);
        return z;
    }
    float highpass(float x, float hz) { return x - lowpass(x, hz); }
};

// A resonant band-pass (state-variable filter), for wind, spray and the reel's rustle.
struct BandPass {
    float low = 0.0f;
    float band = 0.0f;
    float run(float x, float hz, float q) {
        const float f = 2.0f * std::sin(std::numbers::pi_v<float> * std::fmin(hz, 8000.0f) / kRate);
        const float damp = 1.0f / std::fmax(q, 0.5f);
        low += f * band;
        const float high = x - low - damp * band;
        band += f * high;
        return band;
    }
};

// Moves towards a target with a time constant, so parameters never jump (no zipper clicks).
struct Glide {
    float value = 0.0f;
    float step(float target, float seconds) {
        const float a = 1.0f - std::exp(-1.0f / (std::fmax(seconds, 1e-4f) * kRate));
        value += a * (target - value);
        return value;
    }
};

// Phase accumulator in cycles (0..1).
struct Phase {
    float p = 0.0f;
    float advance(float hz) {
        p += hz / kRate;
        p -= std::floor(p);
        return p;
    }
};

// Where a mono sound sits between the ears: -1 left, 0 the middle (full in both), 1 right. A
// balance law rather than constant power, so a centred sound keeps its level and a sound to one
// side is never louder than in the middle; even at the side the far ear keeps a little of it.
// The place glides across a block, so a moving source never jumps.
struct Balance {
    float left = 1.0f;
    float right = 1.0f;
    static float leftOf(float pan) { return std::fmin(1.0f, 1.0f - 0.85f * pan); }
    static float rightOf(float pan) { return std::fmin(1.0f, 1.0f + 0.85f * pan); }
    // Adds mono `in` into interleaved stereo `out`, moving to `pan` by the end of the block.
    void add(const float* in, float* out, int frames, float pan) {
        pan = std::fmax(-1.0f, std::fmin(1.0f, pan));
        const float l1 = leftOf(pan), r1 = rightOf(pan);
        const float dl = (l1 - left) / static_cast<float>(frames > 0 ? frames : 1);
        const float dr = (r1 - right) / static_cast<float>(frames > 0 ? frames : 1);
        for (int i = 0; i < frames; ++i) {
            left += dl;
            right += dr;
            out[2 * i] += in[i] * left;
            out[2 * i + 1] += in[i] * right;
        }
        left = l1;
        right = r1;
    }
};

inline float sine(float cycles) {
    return std::sin(kTwoPi * cycles);
}

// Midi note number to hertz.
inline float noteHz(float note) {
    return 440.0f * std::exp2((note - 69.0f) / 12.0f);
}

}  // namespace lv::synth
