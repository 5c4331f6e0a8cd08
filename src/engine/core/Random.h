#pragma once

#include <cstdint>
#include <random>

#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace lv {

// The engine's seedable random generator: the same seed gives the same sequence on every run,
// standard library and compiler. It rests on std::mt19937, whose output the C++ standard fixes,
// and derives every range itself (std::uniform_*_distribution differ between libraries).
// An ordinary object: the engine owns one; tests make their own.
class Random {
public:
    static constexpr uint32_t DefaultSeed = 5489u;

    explicit Random(uint32_t seed = DefaultSeed) : engine_(seed) {}

    void seed(uint32_t seed) { engine_.seed(seed); }

    // The next raw 32-bit output.
    uint32_t next() { return static_cast<uint32_t>(engine_()); }

    // Uniform integer in [min, maxExclusive); min itself when maxExclusive <= min.
    int range(int min, int maxExclusive);
    // Uniform float between min and max, both included (also when max < min); min when equal.
    float range(float min, float max);
    // Uniform float in [0, 1], both included: one of the 2^24 values k / (2^24 - 1).
    float value();

    // Uniform point inside (or on) the unit sphere / unit circle.
    Vec3 insideUnitSphere();
    Vec2 insideUnitCircle();
    // Uniform unit-length direction.
    Vec3 onUnitSphere();

private:
    std::mt19937 engine_;
};

}  // namespace lv
