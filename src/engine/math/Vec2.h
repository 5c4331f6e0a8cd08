/*
 * Componentwise arithmetic on two floats, with length, dot, interpolation and stepping helpers
 * built on top. The compound operators go through the binary ones, and lerp clamps t before
 * handing over to lerpUnclamped. Functions that need a square root are not constexpr; the others
 * are.
 */
#pragma once

#include <cmath>

#include "engine/math/Mathf.h"

namespace lv {

// A 2D vector (screen and UI space, circle samples). Value type; == compares exactly.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    static constexpr Vec2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vec2 one() { return {1.0f, 1.0f}; }
    static constexpr Vec2 up() { return {0.0f, 1.0f}; }
    static constexpr Vec2 down() { return {0.0f, -1.0f}; }
    static constexpr Vec2 right() { return {1.0f, 0.0f}; }
    static constexpr Vec2 left() { return {-1.0f, 0.0f}; }

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // s is not checked: zero gives infinities or NaN, which is why normalized and moveTowards test
    // the length before they divide.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    constexpr Vec2& operator*=(float s) { return *this = *this * s; }
    constexpr Vec2& operator/=(float s) { return *this = *this / s; }
    constexpr bool operator==(const Vec2&) const = default;

    constexpr float sqrLength() const { return x * x + y * y; }
    float length() const { return std::sqrt(sqrLength()); }
    // Unit vector in the same direction; a (near-)zero vector stays zero.
    Vec2 normalized() const {
        float len = length();
        return len > 1e-5f ? *this / len : zero();
    }

    static constexpr float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static constexpr Vec2 scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    static float distance(Vec2 a, Vec2 b) { return (a - b).length(); }
    static constexpr Vec2 lerp(Vec2 a, Vec2 b, float t) {
        return lerpUnclamped(a, b, Mathf::clamp01(t));
    }
    // t outside 0..1 extrapolates: from (0, 0) to (2, 4), t = 1.5 gives (3, 6).
    static constexpr Vec2 lerpUnclamped(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
    // Moves current towards target by at most maxDistanceDelta, never past it.
    static Vec2 moveTowards(Vec2 current, Vec2 target, float maxDistanceDelta) {
        Vec2 diff = target - current;
        float sq = diff.sqrLength();
        // Equal points return early because the step below would divide by zero. A negative
        // maxDistanceDelta skips the arrival test, so the point moves away from target.
        if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta))
            return target;
        // From (0, 0) to (3, 4) with a delta of 2: sq is 25, the direction (0.6, 0.8), the result
        // (1.2, 1.6).
        return current + diff / std::sqrt(sq) * maxDistanceDelta;
    }
};

constexpr Vec2 operator*(float s, Vec2 v) {
    return v * s;
}

}  // namespace lv
