#pragma once

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/math/Vec4.h"

namespace lv {

// A 4x4 matrix, column-major (m[column * 4 + row], the layout OpenGL takes as is), acting on
// column vectors: p' = M * p, and (A * B) * p == A * (B * p). Default-constructed it is the
// identity.
struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static constexpr Mat4 identity() { return {}; }
    static Mat4 translation(Vec3 position);
    static Mat4 rotation(const Quat& rotation);
    static Mat4 scaling(Vec3 scale);
    // Local-to-parent transform: scale first, then rotate, then translate.
    static Mat4 trs(Vec3 position, const Quat& rotation, Vec3 scale);

    // Camera matrices for the renderer. View space keeps the world's conventions: the camera
    // looks along +z with y up and x right. perspective() maps it to OpenGL clip space (x, y, z in
    // -1..1 after the divide, near plane at z = -1, far plane at z = +1); fovY in degrees.
    static Mat4 perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane);
    // The view matrix (world to view) of a camera at eye looking at target; up as in
    // Quat::lookRotation. Equals trs(eye, lookRotation(target - eye, up), one).inverseAffine().
    static Mat4 lookAt(Vec3 eye, Vec3 target, Vec3 up = Vec3::up());

    constexpr float& operator()(int row, int column) { return m[column * 4 + row]; }
    constexpr float operator()(int row, int column) const { return m[column * 4 + row]; }
    constexpr Vec4 column(int c) const {
        return {m[c * 4], m[c * 4 + 1], m[c * 4 + 2], m[c * 4 + 3]};
    }
    constexpr Vec4 row(int r) const { return {m[r], m[4 + r], m[8 + r], m[12 + r]}; }
    constexpr Vec3 position() const { return {m[12], m[13], m[14]}; }

    constexpr bool operator==(const Mat4& o) const {
        for (int i = 0; i < 16; ++i)
            if (m[i] != o.m[i]) return false;
        return true;
    }

    Mat4 operator*(const Mat4& b) const;
    Vec4 operator*(Vec4 v) const;
    // Point with w = 1, ignoring the bottom row (affine transforms).
    Vec3 transformPoint(Vec3 p) const;
    // Point with w = 1 followed by the perspective divide (projection matrices).
    Vec3 projectPoint(Vec3 p) const;
    // Direction with w = 0: rotated and scaled, not translated nor normalised.
    Vec3 transformDirection(Vec3 d) const;

    Mat4 transposed() const;
    // Inverse of an affine matrix (bottom row 0 0 0 1), e.g. any trs(); cheaper than inverse().
    Mat4 inverseAffine() const;
    // General inverse; a singular matrix gives the zero matrix.
    Mat4 inverse() const;
};

}  // namespace lv
