/*
 * Builds transform and camera matrices, applies them to points and directions, and inverts them.
 * trs is the base that rotation and lookAt build on, and lookAt then takes the inverse of the
 * camera's own transform through inverseAffine. Results start either from the identity, whose
 * untouched elements supply the usual 0 0 0 1 bottom row, or from zeroMatrix, which also stands
 * for "no inverse". Nothing here modifies its operands.
 */
#include "engine/math/Mat4.h"

#include <cmath>

namespace lv {

namespace {

// A default Mat4 is the identity, so the diagonal has to be cleared explicitly.
Mat4 zeroMatrix() {
    Mat4 z;
    for (float& e : z.m) e = 0.0f;
    return z;
}

}  // namespace

Mat4 Mat4::translation(Vec3 position) {
    // Elements 12 to 14 are the top of the fourth column in column-major order.
    Mat4 r;
    r.m[12] = position.x;
    r.m[13] = position.y;
    r.m[14] = position.z;
    return r;
}

Mat4 Mat4::rotation(const Quat& rotation) {
    return trs(Vec3::zero(), rotation, Vec3::one());
}

Mat4 Mat4::scaling(Vec3 scale) {
    Mat4 r;
    r.m[0] = scale.x;
    r.m[5] = scale.y;
    r.m[10] = scale.z;
    return r;
}

Mat4 Mat4::trs(Vec3 position, const Quat& rotation, Vec3 scale) {
    // Columns are the rotated, scaled local axes, then the position.
    Vec3 axes[3] = {rotation * Vec3{scale.x, 0, 0}, rotation * Vec3{0, scale.y, 0},
                    rotation * Vec3{0, 0, scale.z}};
    Mat4 r;
    for (int c = 0; c < 3; ++c) {
        r.m[c * 4] = axes[c].x;
        r.m[c * 4 + 1] = axes[c].y;
        r.m[c * 4 + 2] = axes[c].z;
        // A zero w in the axis columns keeps them pure directions; m[15] stays 1 from the
        // identity.
        r.m[c * 4 + 3] = 0.0f;
    }
    r.m[12] = position.x;
    r.m[13] = position.y;
    r.m[14] = position.z;
    return r;
}

Mat4 Mat4::perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane) {
    // The cotangent of half the field of view: 90 degrees gives f = 1, so a point at 45 degrees
    // above the axis lands on the top edge.
    float f = 1.0f / std::tan(fovYDegrees * Mathf::Deg2Rad * 0.5f);
    // Starting from the identity would leave a 1 at (3, 3) and add it to w, which must be the view
    // depth alone.
    Mat4 r = zeroMatrix();
    r(0, 0) = f / aspect;
    r(1, 1) = f;
    // View z = near maps to -1 and z = far to +1; w takes the view depth z (looking along +z).
    r(2, 2) = (farPlane + nearPlane) / (farPlane - nearPlane);
    // With near 1 and far 3 the terms are 2 and -3: z = 1 gives -1 / 1 = -1, and z = 3 gives 3 / 3
    // = 1.
    r(2, 3) = -2.0f * farPlane * nearPlane / (farPlane - nearPlane);
    r(3, 2) = 1.0f;
    return r;
}

Mat4 Mat4::lookAt(Vec3 eye, Vec3 target, Vec3 up) {
    // This places the camera in the world; inverting it takes world points into the camera's
    // frame. Unit scale keeps distances unchanged.
    Mat4 camera = trs(eye, Quat::lookRotation(target - eye, up), Vec3::one());
    return camera.inverseAffine();
}

Mat4 Mat4::operator*(const Mat4& b) const {
    // The product goes into a separate matrix because both operands are read until the last
    // element is done.
    Mat4 r;
    for (int c = 0; c < 4; ++c) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += (*this)(row, k) * b(k, c);
            r(row, c) = sum;
        }
    }
    return r;
}

Vec4 Mat4::operator*(Vec4 v) const {
    return column(0) * v.x + column(1) * v.y + column(2) * v.z + column(3) * v.w;
}

Vec3 Mat4::transformPoint(Vec3 p) const {
    return (column(0) * p.x + column(1) * p.y + column(2) * p.z + column(3)).xyz();
}

Vec3 Mat4::projectPoint(Vec3 p) const {
    // The result needs a non-zero w. For a perspective() matrix w is the view depth, so points in
    // the camera's own plane have no projection.
    Vec4 h = *this * Vec4::point(p);
    return h.xyz() / h.w;
}

Vec3 Mat4::transformDirection(Vec3 d) const {
    // Leaving out column 3 is what drops the translation.
    return (column(0) * d.x + column(1) * d.y + column(2) * d.z).xyz();
}

Mat4 Mat4::transposed() const {
    Mat4 r;
    for (int row = 0; row < 4; ++row)
        for (int c = 0; c < 4; ++c) r(c, row) = (*this)(row, c);
    return r;
}

Mat4 Mat4::inverseAffine() const {
    // [A t; 0 1]^-1 = [A^-1  -A^-1 t; 0 1], A^-1 from the adjugate of the 3x3 block.
    const Mat4& a = *this;
    // First-row cofactors serve twice: they give the determinant here and the first column of the
    // inverse below.
    float c00 = a(1, 1) * a(2, 2) - a(1, 2) * a(2, 1);
    float c01 = a(1, 2) * a(2, 0) - a(1, 0) * a(2, 2);
    float c02 = a(1, 0) * a(2, 1) - a(1, 1) * a(2, 0);
    float det = a(0, 0) * c00 + a(0, 1) * c01 + a(0, 2) * c02;
    // Catches a collapsed axis, such as a trs scale of (2, 0, 1). The test is exact, so a tiny
    // determinant still goes on to the division.
    if (det == 0.0f) return zeroMatrix();
    float inv = 1.0f / det;
    Mat4 r;
    r(0, 0) = c00 * inv;
    r(1, 0) = c01 * inv;
    r(2, 0) = c02 * inv;
    r(0, 1) = (a(0, 2) * a(2, 1) - a(0, 1) * a(2, 2)) * inv;
    r(1, 1) = (a(0, 0) * a(2, 2) - a(0, 2) * a(2, 0)) * inv;
    r(2, 1) = (a(0, 1) * a(2, 0) - a(0, 0) * a(2, 1)) * inv;
    r(0, 2) = (a(0, 1) * a(1, 2) - a(0, 2) * a(1, 1)) * inv;
    r(1, 2) = (a(0, 2) * a(1, 0) - a(0, 0) * a(1, 2)) * inv;
    r(2, 2) = (a(0, 0) * a(1, 1) - a(0, 1) * a(1, 0)) * inv;
    // The translation uses the inverted 3x3 block, so that must be filled first. With scale 2 and
    // x offset 6, r(0, 0) is 0.5 and r(0, 3) is -3.
    Vec3 t = position();
    for (int row = 0; row < 3; ++row)
        r(row, 3) = -(r(row, 0) * t.x + r(row, 1) * t.y + r(row, 2) * t.z);
    return r;
}

Mat4 Mat4::inverse() const {
    // Cofactor expansion by 2x2 sub-determinants of the top two and bottom two rows.
    const Mat4& a = *this;
    // s0 to s5 take column pairs 01, 02, 03, 12, 13, 23 of the top rows; c0 to c5 take the same
    // pairs of the bottom rows.
    float s0 = a(0, 0) * a(1, 1) - a(1, 0) * a(0, 1);
    float s1 = a(0, 0) * a(1, 2) - a(1, 0) * a(0, 2);
    float s2 = a(0, 0) * a(1, 3) - a(1, 0) * a(0, 3);
    float s3 = a(0, 1) * a(1, 2) - a(1, 1) * a(0, 2);
    float s4 = a(0, 1) * a(1, 3) - a(1, 1) * a(0, 3);
    float s5 = a(0, 2) * a(1, 3) - a(1, 2) * a(0, 3);
    float c5 = a(2, 2) * a(3, 3) - a(3, 2) * a(2, 3);
    float c4 = a(2, 1) * a(3, 3) - a(3, 1) * a(2, 3);
    float c3 = a(2, 1) * a(3, 2) - a(3, 1) * a(2, 2);
    float c2 = a(2, 0) * a(3, 3) - a(3, 0) * a(2, 3);
    float c1 = a(2, 0) * a(3, 2) - a(3, 0) * a(2, 2);
    float c0 = a(2, 0) * a(3, 1) - a(3, 0) * a(2, 1);
    // Each s pairs with the c of the two remaining columns: s0 covers columns 0 and 1, so it meets
    // c5 for 2 and 3.
    float det = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
    if (det == 0.0f) return zeroMatrix();
    float inv = 1.0f / det;
    Mat4 r;
    // These are transposed cofactors over the determinant. Result columns 0 and 1 combine top-row
    // elements with the c terms, columns 2 and 3 bottom-row elements with the s terms.
    r(0, 0) = (a(1, 1) * c5 - a(1, 2) * c4 + a(1, 3) * c3) * inv;
    r(0, 1) = (-a(0, 1) * c5 + a(0, 2) * c4 - a(0, 3) * c3) * inv;
    r(0, 2) = (a(3, 1) * s5 - a(3, 2) * s4 + a(3, 3) * s3) * inv;
    r(0, 3) = (-a(2, 1) * s5 + a(2, 2) * s4 - a(2, 3) * s3) * inv;
    r(1, 0) = (-a(1, 0) * c5 + a(1, 2) * c2 - a(1, 3) * c1) * inv;
    r(1, 1) = (a(0, 0) * c5 - a(0, 2) * c2 + a(0, 3) * c1) * inv;
    r(1, 2) = (-a(3, 0) * s5 + a(3, 2) * s2 - a(3, 3) * s1) * inv;
    r(1, 3) = (a(2, 0) * s5 - a(2, 2) * s2 + a(2, 3) * s1) * inv;
    r(2, 0) = (a(1, 0) * c4 - a(1, 1) * c2 + a(1, 3) * c0) * inv;
    r(2, 1) = (-a(0, 0) * c4 + a(0, 1) * c2 - a(0, 3) * c0) * inv;
    r(2, 2) = (a(3, 0) * s4 - a(3, 1) * s2 + a(3, 3) * s0) * inv;
    r(2, 3) = (-a(2, 0) * s4 + a(2, 1) * s2 - a(2, 3) * s0) * inv;
    r(3, 0) = (-a(1, 0) * c3 + a(1, 1) * c1 - a(1, 2) * c0) * inv;
    r(3, 1) = (a(0, 0) * c3 - a(0, 1) * c1 + a(0, 2) * c0) * inv;
    r(3, 2) = (-a(3, 0) * s3 + a(3, 1) * s1 - a(3, 2) * s0) * inv;
    r(3, 3) = (a(2, 0) * s3 - a(2, 1) * s1 + a(2, 2) * s0) * inv;
    return r;
}

}  // namespace lv
