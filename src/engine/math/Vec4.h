/*
 * Four-component arithmetic in which w is treated like the other three components. point and
 * direction set w to 1 or 0, and the operators then carry it along: the difference of two points
 * has w 0, and a point plus a direction keeps w 1. Lengths, dot products and equality include w
 * too, so callers after the 3D result take xyz first.
 */
#pragma once

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vec3.h"

namespace lv {

// A 4D vector (homogeneous coordinates, colours, matrix columns). Value type; == compares exactly.
struct Vec4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    static constexpr Vec4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vec4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    // With w = 1 the translation column of a 4x4 matrix applies in full; with the 0 of direction
    // it drops out.
    static constexpr Vec4 point(Vec3 p) { return {p.x, p.y, p.z, 1.0f}; }
    static constexpr Vec4 direction(Vec3 d) { return {d.x, d.y, d.z, 0.0f}; }

    constexpr Vec4 operator+(Vec4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr Vec4 operator-(Vec4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Vec4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vec4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr Vec4 operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
    constexpr Vec4& operator+=(Vec4 o) { return *this = *this + o; }
    constexpr Vec4& operator-=(Vec4 o) { return *this = *this - o; }
    constexpr Vec4& operator*=(float s) { return *this = *this * s; }
    constexpr Vec4& operator/=(float s) { return *this = *this / s; }
    constexpr bool operator==(const Vec4&) const = default;

    // Drops w without dividing by it, so a projected point needs its perspective divide done
    // separately.
    constexpr Vec3 xyz() const { return {x, y, z}; }

    // w counts here: the length of point(Vec3::zero()) is 1, not 0.
    constexpr float sqrLength() const { return x * x + y * y + z * z + w * w; }
    float length() const { return std::sqrt(sqrLength()); }
    // Unit vector in the same direction; a (near-)zero vector stays zero.
    Vec4 normalized() const {
        float len = length();
        // Divides w as well, so a normalised point generally no longer has w = 1.
        return len > 1e-5f ? *this / len : zero();
    }

    static constexpr float dot(Vec4 a, Vec4 b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static float distance(Vec4 a, Vec4 b) { return (a - b).length(); }
    static constexpr Vec4 lerp(Vec4 a, Vec4 b, float t) {
        return lerpUnclamped(a, b, Mathf::clamp01(t));
    }
    // Between two points w stays 1 for any finite t, since 1 + (1 - 1) * t is 1.
    static constexpr Vec4 lerpUnclamped(Vec4 a, Vec4 b, float t) { return a + (b - a) * t; }
    // Moves current towards target by at most maxDistanceDelta, never past it.
    static Vec4 moveTowards(Vec4 current, Vec4 target, float maxDistanceDelta) {
        Vec4 diff = target - current;
        float sq = diff.sqrLength();
        // Comparing squares spares the square root when the target is within reach, and the zero
        // test keeps the division below from 0 / 0.
        if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta))
            return target;
        return current + diff / std::sqrt(sq) * maxDistanceDelta;
    }
};

constexpr Vec4 operator*(float s, Vec4 v) {
    return v * s;
}

}  // namespace lv
