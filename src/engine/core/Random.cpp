#include "engine/core/Random.h"

#include <cmath>

namespace lv {

int Random::range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    // Rejection keeps every value equally likely: draws at or above the largest multiple of span
    // below 2^32 are thrown away.
    const uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
    uint64_t draw;
    do {
        draw = next();
    } while (draw >= limit);
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(draw % span));
}

float Random::value() {
    // 24 bits fill a float's mantissa exactly, so k / (2^24 - 1) is computed without bias.
    constexpr float maxDraw = static_cast<float>((1u << 24) - 1u);
    return static_cast<float>(next() >> 8) / maxDraw;
}

float Random::range(float min, float max) {
    float t = value();
    // Weighted sum rather than min + (max - min) * t, so that t = 0 and t = 1 give min and max
    // exactly; the clamp guards the last bit in between.
    float r = min * (1.0f - t) + max * t;
    float lo = min < max ? min : max;
    float hi = min < max ? max : min;
    return r < lo ? lo : (r > hi ? hi : r);
}

Vec3 Random::insideUnitSphere() {
    // Rejection from the enclosing cube: only +, * and comparisons, so bit-identical everywhere.
    for (;;) {
        Vec3 p{range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        if (p.sqrLength() <= 1.0f) return p;
    }
}

Vec2 Random::insideUnitCircle() {
    for (;;) {
        Vec2 p{range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        if (p.sqrLength() <= 1.0f) return p;
    }
}

Vec3 Random::onUnitSphere() {
    // A point of the ball, pushed out to the surface (sqrt is correctly rounded in IEEE 754).
    for (;;) {
        Vec3 p{range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        float sq = p.sqrLength();
        if (sq <= 1.0f && sq > 1e-6f) return p / std::sqrt(sq);
    }
}

}  // namespace lv
