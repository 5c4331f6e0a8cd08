#pragma once

#include <limits>

namespace lv {

// Scalar helpers with the semantics game code ported from a typical game engine expects:
// interpolations clamp t to 0..1 unless named "Unclamped", angles are in degrees, rounding sends
// halves to the even neighbour, and sign(0) is 1.
class Mathf {
public:
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // The smallest positive float, as game engines define it. It is not a tolerance: compare
    // floats with approximately().
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static constexpr float clamp(float value, float min, float max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr int clamp(int value, int min, int max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr float clamp01(float value) { return clamp(value, 0.0f, 1.0f); }

    static constexpr float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
    static constexpr float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Where value lies between a and b, as 0..1; 0 when a == b.
    static constexpr float inverseLerp(float a, float b, float value) {
        return a != b ? clamp01((value - a) / (b - a)) : 0.0f;
    }

    static constexpr float sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    // t wrapped into 0..length (length > 0); 0 for a length <= 0.
    static float repeat(float t, float length);
    // t bounced between 0 and length: 0, up to length, back to 0, and so on.
    static float pingPong(float t, float length);

    // Shortest signed difference from current to target, in (-180, 180].
    static float deltaAngle(float current, float target);
    // Interpolates from a towards b along the shorter arc; the result is not wrapped.
    static float lerpAngle(float a, float b, float t);

    // Moves current towards target by at most maxDelta, never past it.
    static float moveTowards(float current, float target, float maxDelta);
    // moveTowards for angles: takes the shorter arc; lands exactly on target when within reach.
    static float moveTowardsAngle(float current, float target, float maxDelta);

    // Interpolates from `from` to `to` with ease-in and ease-out (3t^2 - 2t^3 of the clamped t).
    static float smoothStep(float from, float to, float t);

    // Critically damped spring towards target: reaches it in about smoothTime seconds, keeps its
    // speed in `velocity` between calls, moves no faster than maxSpeed (Infinity for no limit),
    // and never overshoots. A deltaTime <= 0 leaves current and velocity unchanged.
    static float smoothDamp(float current, float target, float& velocity, float smoothTime,
                            float maxSpeed, float deltaTime);

    // Nearest integer, halves to the even neighbour: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2.
    static float round(float f);
    static int roundToInt(float f) { return static_cast<int>(round(f)); }

    // True when a and b differ by no more than float rounding of their size would explain.
    static bool approximately(float a, float b);
};

}  // namespace lv
