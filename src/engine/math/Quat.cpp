#include "engine/math/Quat.h"

#include <algorithm>
#include <cmath>

namespace lv {

namespace {

// An angle in degrees wrapped to [0, 360) as a float; -0 and values that round to 360 become 0.
float wrapDegrees(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0.0) wrapped += 360.0;
    float result = static_cast<float>(wrapped) + 0.0f;
    return result >= 360.0f ? 0.0f : result;
}

// The quaternion of the rotation matrix whose columns are the unit axes r, u, f.
Quat fromBasis(Vec3 r, Vec3 u, Vec3 f) {
    // Element mRC is row R, column C: columns are (r, u, f).
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quat q;
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

}  // namespace

float Quat::length() const {
    return std::sqrt(dot(*this, *this));
}

Quat Quat::normalized() const {
    float len = length();
    if (len < 1e-12f) return identity();
    return {x / len, y / len, z / len, w / len};
}

Quat Quat::inverse() const {
    float sq = dot(*this, *this);
    if (sq < 1e-24f) return identity();
    return {-x / sq, -y / sq, -z / sq, w / sq};
}

Quat Quat::angleAxis(float degrees, Vec3 axis) {
    Vec3 n = axis.normalized();
    if (n == Vec3::zero()) return identity();
    float half = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quat Quat::fromEuler(Vec3 degrees) {
    return angleAxis(degrees.y, Vec3::up()) * angleAxis(degrees.x, Vec3::right()) *
           angleAxis(degrees.z, Vec3::forward());
}

Vec3 Quat::toEuler() const {
    // Work in double on the normalised quaternion, from the matrix R = Ry(b) * Rx(a) * Rz(c):
    //   R[1][2] = -sin a,  R[0][2] = sin b cos a,  R[2][2] = cos b cos a,
    //   R[1][0] = cos a sin c,  R[1][1] = cos a cos c.
    double len = std::sqrt(double(x) * x + double(y) * y + double(z) * z + double(w) * w);
    if (len == 0.0) return Vec3::zero();
    double qx = x / len, qy = y / len, qz = z / len, qw = w / len;
    double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    double m01 = 2.0 * (qx * qy - qw * qz);
    double m02 = 2.0 * (qx * qz + qw * qy);
    double m10 = 2.0 * (qx * qy + qw * qz);
    double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    double m12 = 2.0 * (qy * qz - qw * qx);
    double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
    constexpr double toDegrees = 180.0 / 3.14159265358979323846;

    double cosX = std::sqrt(m10 * m10 + m11 * m11);
    double ax = std::atan2(-m12, cosX);
    double ay, az;
    // Below this cos x the float input's noise makes z meaningless: x is ±90 (gimbal lock).
    if (cosX > 5e-4) {
        ay = std::atan2(m02, m22);
        az = std::atan2(m10, m11);
    } else {
        // With cos a = 0 the first row is (cos(b ∓ c), sin(b ∓ c), 0) for sin a = ±1; take c = 0.
        az = 0.0;
        ay = m12 < 0.0 ? std::atan2(m01, m00) : std::atan2(-m01, m00);
    }
    return {wrapDegrees(ax * toDegrees), wrapDegrees(ay * toDegrees), wrapDegrees(az * toDegrees)};
}

Quat Quat::lookRotation(Vec3 forward, Vec3 up) {
    Vec3 f = forward.normalized();
    if (f == Vec3::zero()) return identity();
    Vec3 r = Vec3::cross(up, f);
    if (r.sqrLength() < 1e-12f) return fromToRotation(Vec3::forward(), f);
    r = r.normalized();
    Vec3 u = Vec3::cross(f, r);
    return fromBasis(r, u, f);
}

Quat Quat::fromToRotation(Vec3 from, Vec3 to) {
    Vec3 a = from.normalized();
    Vec3 b = to.normalized();
    if (a == Vec3::zero() || b == Vec3::zero()) return identity();
    float d = Vec3::dot(a, b);
    if (d > 1.0f - 1e-6f) return identity();
    if (d < -1.0f + 1e-6f) {
        // Half a turn about any axis perpendicular to a.
        Vec3 axis = Vec3::cross(a, Vec3::right());
        if (axis.sqrLength() < 1e-6f) axis = Vec3::cross(a, Vec3::up());
        return angleAxis(180.0f, axis);
    }
    Vec3 c = Vec3::cross(a, b);
    return Quat{c.x, c.y, c.z, 1.0f + d}.normalized();
}

Quat Quat::slerp(const Quat& a, const Quat& b, float t) {
    return slerpUnclamped(a, b, Mathf::clamp01(t));
}

Quat Quat::slerpUnclamped(const Quat& a, const Quat& b, float t) {
    Quat end = b;
    float cosTheta = dot(a, b);
    if (cosTheta < 0.0f) {  // q and -q are the same rotation: take the shorter arc
        end = {-b.x, -b.y, -b.z, -b.w};
        cosTheta = -cosTheta;
    }
    float wa, wb;
    if (cosTheta > 0.9995f) {  // nearly equal: linear blend avoids dividing by sin(theta) ~ 0
        wa = 1.0f - t;
        wb = t;
    } else {
        float theta = std::acos(cosTheta);
        float sinTheta = std::sin(theta);
        wa = std::sin((1.0f - t) * theta) / sinTheta;
        wb = std::sin(t * theta) / sinTheta;
    }
    return Quat{a.x * wa + end.x * wb, a.y * wa + end.y * wb, a.z * wa + end.z * wb,
                a.w * wa + end.w * wb}
        .normalized();
}

float Quat::angle(const Quat& a, const Quat& b) {
    Quat d = a.conjugate() * b;
    float s = Vec3{d.x, d.y, d.z}.length();
    return 2.0f * std::atan2(s, std::fabs(d.w)) * Mathf::Rad2Deg;
}

Quat Quat::rotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    float total = angle(from, to);
    if (total == 0.0f) return to;
    return slerpUnclamped(from, to, std::min(1.0f, maxDegrees / total));
}

}  // namespace lv
