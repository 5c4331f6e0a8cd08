#pragma once

// Conventions of space — the one place the project documents its math.
//
// Axes: x right, y up, z forward. The frame is left-handed, like a typical game engine: looking
//   along +z with y up, +x is on the right. Vec3::cross(up, forward) == right.
// Rotation sense (left-hand rule): a positive angle about an axis turns clockwise when seen from
//   the axis' tip looking back at the origin. So angleAxis(90, up) turns forward into right
//   (yaw right, seen from above), angleAxis(90, right) turns forward into down (nose down), and
//   angleAxis(90, forward) turns right into up.
// Composition: a * b rotates by b first, then by a; q * v rotates the vector v.
// Euler angles: degrees, applied z first, then x, then y, about the fixed parent axes, that is
//   fromEuler({x, y, z}) == angleAxis(y, up) * angleAxis(x, right) * angleAxis(z, forward).
//   For an object this reads: roll about forward, then pitch about right, then yaw about up.
// Reading Euler angles back: toEuler() returns each angle in [0, 360); x comes from the range
//   -90..90 (so 0..90 or 270..360), y and z from a full turn. A rotation has two Euler triples;
//   the one with x in that range is returned, e.g. fromEuler({180, 0, 0}) reads (0, 180, 180).
//   At x = ±90 (gimbal lock) only y - z (or y + z) is determined; z is then reported as 0.
// Matrices (Mat4) are column-major and multiply column vectors: p' = M * p.

#include "engine/math/Vec3.h"

namespace lv {

// A rotation as a unit quaternion. Default-constructed it is the identity.
// == compares components exactly (q and -q are the same rotation but not ==; use angle()).
struct Quat {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static constexpr Quat identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    constexpr bool operator==(const Quat&) const = default;

    // Hamilton product: the rotation b followed by the rotation a.
    constexpr Quat operator*(const Quat& b) const {
        return {w * b.x + x * b.w + y * b.z - z * b.y, w * b.y + y * b.w + z * b.x - x * b.z,
                w * b.z + z * b.w + x * b.y - y * b.x, w * b.w - x * b.x - y * b.y - z * b.z};
    }
    // The vector v rotated by this (unit) quaternion.
    constexpr Vec3 operator*(Vec3 v) const {
        Vec3 u{x, y, z};
        Vec3 t = Vec3::cross(u, v) * 2.0f;
        return v + t * w + Vec3::cross(u, t);
    }
    Quat& operator*=(const Quat& b) { return *this = *this * b; }

    static constexpr float dot(const Quat& a, const Quat& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    constexpr Quat conjugate() const { return {-x, -y, -z, w}; }
    // The inverse rotation; for a unit quaternion this equals conjugate(). Zero stays identity.
    Quat inverse() const;
    float length() const;
    // Unit length; a zero quaternion becomes the identity.
    Quat normalized() const;

    // Rotation of `degrees` about `axis` (need not be unit length; zero axis gives identity).
    static Quat angleAxis(float degrees, Vec3 axis);
    // Euler angles in degrees, z then x then y (see the top of this file).
    static Quat fromEuler(Vec3 degrees);
    static Quat fromEuler(float x, float y, float z) { return fromEuler(Vec3{x, y, z}); }
    // Euler angles in degrees, each in [0, 360) (see the top of this file).
    Vec3 toEuler() const;

    // The rotation that turns forward (+z) into `forward` and up (+y) as close to `up` as it can.
    // A zero forward gives identity; a forward parallel to up gives the shortest turn of +z.
    static Quat lookRotation(Vec3 forward, Vec3 up = Vec3::up());
    // The shortest rotation that turns direction `from` into direction `to`.
    static Quat fromToRotation(Vec3 from, Vec3 to);

    // Spherical interpolation along the shorter arc; t clamped to 0..1 (slerpUnclamped: not).
    static Quat slerp(const Quat& a, const Quat& b, float t);
    static Quat slerpUnclamped(const Quat& a, const Quat& b, float t);
    // Angle in degrees (0..180) of the rotation that takes a to b.
    static float angle(const Quat& a, const Quat& b);
    // Turns from towards to by at most maxDegrees, never past it.
    static Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees);
};

}  // namespace lv
