#pragma once

#include <vector>

#include "engine/math/Vec3.h"

namespace lv {

// A pursuit driver along a chain of ground waypoints: it aims at a point a little ahead of the
// machine on the current leg, steers in proportion to the angle to that point, and slows for
// sharp corners and for the last waypoint, where it stops.
class PathFollower {
public:
    struct Command {
        float throttle = 0.0f;
        float steer = 0.0f;
    };
    struct Tuning {
        float cruiseKmh = 25.0f;
        float cornerKmh = 10.0f;
        float lookAhead = 5.0f;    // metres ahead of the machine on the leg
        float reachRadius = 2.0f;  // a waypoint counts as reached this close
        float fullLockDegrees = 25.0f;
        bool stopAtEnd = true;
    };

    PathFollower() = default;
    PathFollower(std::vector<Vec3> waypoints, Tuning tuning, Vec3 start);

    // Inputs for this frame; `forwardKmh` is negative while reversing.
    Command step(Vec3 position, Vec3 forward, float forwardKmh);
    bool done() const { return next_ >= points_.size(); }
    std::size_t leg() const { return next_; }
    const std::vector<Vec3>& points() const { return points_; }

    // Signed angle in degrees from `forward` to `toward` about the vertical, positive to the right.
    static float angleTo(Vec3 forward, Vec3 toward);

private:
    std::vector<Vec3> points_;
    Tuning tuning_;
    Vec3 legStart_{};
    std::size_t next_ = 0;
};

}  // namespace lv
