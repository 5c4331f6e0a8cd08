#include <gtest/gtest.h>

#include <cmath>

#include "app/autopilot/FieldPlan.h"
#include "app/autopilot/PathFollower.h"

namespace lv {
namespace {

TEST(AutopilotPursuit, AnglesArePositiveToTheRight) {
    // Facing north (+z), east (+x) is on the right.
    EXPECT_NEAR(PathFollower::angleTo({0, 0, 1}, {1, 0, 1}), 45.0f, 1e-3f);
    EXPECT_NEAR(PathFollower::angleTo({0, 0, 1}, {-1, 0, 0}), -90.0f, 1e-3f);
    EXPECT_NEAR(std::fabs(PathFollower::angleTo({0, 0, 1}, {0, 0, -1})), 180.0f, 1e-3f);
}

TEST(AutopilotPursuit, SteersTowardTheLegAndSlowsForTheLastWaypoint) {
    PathFollower::Tuning t;
    t.cruiseKmh = 20.0f;
    PathFollower path({{0, 0, 50}}, t, {3, 0, 0});
    // Three metres east of a leg that runs north: steer left, and full throttle from a stand.
    PathFollower::Command c = path.step({3, 0, 0}, {0, 0, 1}, 0.0f);
    EXPECT_LT(c.steer, 0.0f);
    EXPECT_GT(c.throttle, 0.9f);
    // Close to the end at speed: the brake.
    c = path.step({0, 0, 47}, {0, 0, 1}, 20.0f);
    EXPECT_LT(c.throttle, 0.0f);
    EXPECT_FALSE(path.done());
    // Past the waypoint's line it counts as reached, and a machine still rolling brakes.
    c = path.step({0.5f, 0, 51}, {0, 0, 1}, 6.0f);
    EXPECT_TRUE(path.done());
    EXPECT_LT(c.throttle, 0.0f);
    // Stood still at the end: no reverse.
    EXPECT_EQ(path.step({0.5f, 0, 51}, {0, 0, 1}, 0.0f).throttle, 0.0f);
}

TEST(AutopilotPursuit, LanesLeaveNoGapForTheWorkingWidth) {
    FieldPlan::Extent e;
    e.add({0, 0, 40}, {10, 0.5f, 10});
    const float width = 4.6f;
    const std::vector<float> lanes = FieldPlan::lanes(e, width);
    ASSERT_GE(lanes.size(), 5u);
    EXPECT_LE(lanes.front() - width / 2, e.west);
    EXPECT_GE(lanes.back() + width / 2, e.east);
    for (std::size_t i = 1; i < lanes.size(); ++i) EXPECT_LT(lanes[i] - lanes[i - 1], width);
}

TEST(AutopilotPursuit, EveryLaneIsDrivenNorthwardAcrossTheWholeField) {
    FieldPlan::Extent e;
    e.add({0, 0, 40}, {10, 0.5f, 10});
    const std::vector<float> lanes{-8, 0, 8};
    const std::vector<Vec3> path = FieldPlan::lanePath(e, lanes, 18.0f, 12.0f, 6.0f, {0, 0, 17});
    int northward = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Vec3 a = path[i - 1], b = path[i];
        if (a.x == b.x && b.z > a.z && a.x != 18.0f) {
            ++northward;
            EXPECT_LE(a.z, e.south - 12.0f);
            EXPECT_GE(b.z, e.north + 6.0f);
        }
        // The loop comes back on the return side only, outside the field.
        if (a.x == b.x && b.z < a.z) {
            EXPECT_EQ(a.x, 18.0f);
        }
    }
    EXPECT_EQ(northward, 3);
}

}  // namespace
}  // namespace lv
