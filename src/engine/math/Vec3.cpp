/*
 * The longer Vec3 operations: angles, turning, stepping, spring smoothing and projection. They are
 * pure functions of their arguments, except that smoothDamp also reads and rewrites the caller's
 * velocity. Lengths close to zero are caught before a division, each function with its own
 * fallback result.
 */
#include "engine/math/Vec3.h"

#include <algorithm>
#include <cmath>

namespace lv {

namespace {

// A unit vector perpendicular to the unit vector d.
Vec3 anyPerpendicular(Vec3 d) {
    Vec3 p = Vec3::cross(d, Vec3::right());
    // When d lies along the x axis its cross product with right vanishes; up is then certain not
    // to be parallel to it.
    if (p.sqrLength() < 1e-6f) p = Vec3::cross(d, Vec3::up());
    return p.normalized();
}

}  // namespace

float Vec3::angle(Vec3 from, Vec3 to) {
    // atan2 of |cross| and dot stays precise near 0 and 180 where acos(dot) does not.
    if (from.sqrLength() < 1e-15f || to.sqrLength() < 1e-15f) return 0.0f;
    return std::atan2(cross(from, to).length(), dot(from, to)) * Mathf::Rad2Deg;
}

Vec3 Vec3::slerp(Vec3 a, Vec3 b, float t) {
    t = Mathf::clamp01(t);
    float la = a.length();
    float lb = b.length();
    // A vector this short has no usable direction, so the blend is a straight line.
    if (la < 1e-6f || lb < 1e-6f) return lerp(a, b, t);
    Vec3 da = a / la;
    Vec3 db = b / lb;
    // For a = (2, 0, 0), b = (0, 4, 0) and t = 0.5 the length is 3, d is 0 and theta 45 degrees,
    // giving about (2.12, 2.12, 0).
    float length = la + (lb - la) * t;
    // Rounding can push the dot product of unit vectors slightly past 1, where acos returns NaN.
    float d = std::clamp(dot(da, db), -1.0f, 1.0f);
    // Nearly parallel directions leave db - da * d too small to normalise, so they are blended
    // linearly and brought back to length.
    if (d > 0.99999f) return lerp(da, db, t).normalized() * length;
    Vec3 perpendicular = d < -0.99999f ? anyPerpendicular(da) : (db - da * d).normalized();
    float theta = std::acos(d) * t;
    return (da * std::cos(theta) + perpendicular * std::sin(theta)) * length;
}

Vec3 Vec3::moveTowards(Vec3 current, Vec3 target, float maxDistanceDelta) {
    Vec3 diff = target - current;
    float sq = diff.sqrLength();
    if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + diff / std::sqrt(sq) * maxDistanceDelta;
}

Vec3 Vec3::smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed,
                      float deltaTime) {
    // Written so that NaN is refused as well as zero and negative steps; velocity is then left as
    // it was.
    if (!(deltaTime > 0.0f)) return current;
    // Same spring as Mathf::smoothDamp, with the speed limit on the vector's length.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates exp(-x). With smoothTime 1 and deltaTime 0.5, x is 1 and decay about 0.368; a
    // point at rest 10 units away then covers about 2.63.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vec3 change = current - target;
    Vec3 originalTarget = target;
    float maxChange = maxSpeed * smoothTime;
    float sqDistance = change.sqrLength();
    if (sqDistance > maxChange * maxChange) change = change / std::sqrt(sqDistance) * maxChange;
    // The spring pulls towards this nearer target when the distance was cut; originalTarget is
    // kept for the overshoot test.
    target = current - change;
    Vec3 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    Vec3 output = target + (change + temp) * decay;
    // A positive dot means the output lies beyond the real target. It is put on the target and
    // stopped, so it does not swing back.
    if (dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        velocity = zero();
    }
    return output;
}

Vec3 Vec3::project(Vec3 v, Vec3 onNormal) {
    float sq = onNormal.sqrLength();
    if (sq < 1e-15f) return zero();
    // Dividing by the squared length lets onNormal have any length: (3, 4, 0) on (2, 0, 0) gives
    // 1.5 * (2, 0, 0) = (3, 0, 0).
    return onNormal * (dot(v, onNormal) / sq);
}

}  // namespace lv
