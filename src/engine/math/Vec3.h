#pragma once

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vec2.h"

namespace lv {

// A 3D vector in the world's axes: x right, y up, z forward (see Quat.h). Value type;
// == compares exactly.
struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    static constexpr Vec3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vec3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vec3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vec3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vec3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vec3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vec3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vec3 back() { return {0.0f, 0.0f, -1.0f}; }

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    constexpr Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    constexpr Vec3& operator*=(float s) { return *this = *this * s; }
    constexpr Vec3& operator/=(float s) { return *this = *this / s; }
    constexpr bool operator==(const Vec3&) const = default;

    constexpr Vec2 xy() const { return {x, y}; }

    constexpr float sqrLength() const { return x * x + y * y + z * z; }
    float length() const { return std::sqrt(sqrLength()); }
    // Unit vector in the same direction; a (near-)zero vector stays zero.
    Vec3 normalized() const {
        float len = length();
        return len > 1e-5f ? *this / len : zero();
    }

    static constexpr float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // With the left-handed axes, cross(up, forward) == right and cross(forward, up) == left.
    static constexpr Vec3 cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vec3 scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
    // Unsigned angle between two directions in degrees, 0..180; 0 if either is zero.
    static float angle(Vec3 from, Vec3 to);
    static constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) {
        return lerpUnclamped(a, b, Mathf::clamp01(t));
    }
    static constexpr Vec3 lerpUnclamped(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    // Turns a towards b along the great arc while the length goes linearly from |a| to |b|
    // (t clamped to 0..1). Opposite directions turn about an arbitrary perpendicular axis.
    static Vec3 slerp(Vec3 a, Vec3 b, float t);
    // Moves current towards target by at most maxDistanceDelta, never past it.
    static Vec3 moveTowards(Vec3 current, Vec3 target, float maxDistanceDelta);
    // Mathf::smoothDamp for a point; maxSpeed limits the speed of the whole vector.
    static Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime,
                           float maxSpeed, float deltaTime);
    static Vec3 project(Vec3 v, Vec3 onNormal);
    static Vec3 projectOnPlane(Vec3 v, Vec3 planeNormal) { return v - project(v, planeNormal); }
};

constexpr Vec3 operator*(float s, Vec3 v) {
    return v * s;
}

}  // namespace lv
