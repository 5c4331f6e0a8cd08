/*
 * Turns position, heading and speed into throttle and steering, one call per frame. Each step
 * first moves past the waypoints already reached, then picks an aim point, steers by the angle to
 * it and sets the throttle from the gap to the wanted speed. The waypoint index and the start of
 * the leg carry over between calls and only move forward, so an instance serves one trip. Heights
 * are ignored throughout.
 */
#include "app/autopilot/PathFollower.h"

#include <algorithm>
#include <cmath>

namespace lv {

namespace {

Vec3 flat(Vec3 v) {
    return Vec3{v.x, 0.0f, v.z};
}

float clamp(float v, float lo, float hi) {
    return std::max(lo, std::min(hi, v));
}

}  // namespace

PathFollower::PathFollower(std::vector<Vec3> waypoints, Tuning tuning, Vec3 start)
    : points_(std::move(waypoints)), tuning_(tuning), legStart_(flat(start)) {}

float PathFollower::angleTo(Vec3 forward, Vec3 toward) {
    const Vec3 f = flat(forward);
    const Vec3 d = flat(toward);
    if (f.sqrLength() < 1e-8f || d.sqrLength() < 1e-8f) return 0.0f;
    // Facing +z with the target at +x, the cross product's y is positive and the result is 90
    // degrees, a turn to the right.
    const float cross = Vec3::cross(f, d).y;
    return std::atan2(cross, Vec3::dot(f, d)) * 57.29578f;
}

PathFollower::Command PathFollower::step(Vec3 position, Vec3 forward, float forwardKmh) {
    const Vec3 p = flat(position);
    // Passing a waypoint's line counts as reaching it: a machine slightly off the line must not
    // circle back for it.
    while (next_ < points_.size()) {
        const Vec3 end = flat(points_[next_]);
        const Vec3 leg = end - legStart_;
        const float length = leg.length();
        const bool near = Vec3::distance(p, end) < tuning_.reachRadius;
        // The length check also guards the division; a leg of no length can be finished only by
        // the radius.
        const bool past = length > 0.01f && Vec3::dot(p - legStart_, leg) / length >= length;
        if (!near && !past) break;
        legStart_ = end;
        ++next_;
    }
    if (done()) return {forwardKmh > 1.0f ? -0.6f : 0.0f, 0.0f};

    const Vec3 end = flat(points_[next_]);
    Vec3 leg = end - legStart_;
    const float length = leg.length();
    Vec3 aim = end;
    if (length > 0.01f) {
        leg = leg / length;
        const float along = clamp(Vec3::dot(p - legStart_, leg), 0.0f, length);
        const float ahead = along + tuning_.lookAhead;
        if (ahead < length) {
            aim = legStart_ + leg * ahead;
        } else if (next_ + 1 < points_.size()) {
            // Round the corner: the aim runs on into the next leg.
            const Vec3 after = flat(points_[next_ + 1]);
            const Vec3 nextLeg = after - end;
            const float nextLength = nextLeg.length();
            // On a 20 m leg, 18 m along with a look-ahead of 5, the aim lies 3 m into the next
            // leg, and never beyond that leg's end.
            const float over = std::min(ahead - length, nextLength);
            aim = nextLength > 0.01f ? end + nextLeg * (over / nextLength) : end;
        }
    }
    const float angle = angleTo(forward, aim - p);
    Command c;
    c.steer = clamp(angle / tuning_.fullLockDegrees, -1.0f, 1.0f);

    float wanted = tuning_.cruiseKmh;
    if (std::fabs(angle) > 20.0f) wanted = std::min(wanted, tuning_.cornerKmh);
    const bool last = next_ + 1 == points_.size();
    if (last && tuning_.stopAtEnd) {
        const float distance = Vec3::distance(p, end);
        // At 4 m from the end this allows 10 km/h. The floor of 3 keeps the machine rolling over
        // the last stretch instead of creeping to a halt short of it.
        wanted = std::min(wanted, std::max(3.0f, distance * 2.5f));
    }
    const float error = wanted - forwardKmh;
    c.throttle = clamp(error / 4.0f, -1.0f, 1.0f);
    // A brake held at a standstill would turn into reverse.
    if (c.throttle < 0.0f && forwardKmh < 2.0f) c.throttle = 0.0f;
    return c;
}

}  // namespace lv
