/*
 * Closed-loop driving along waypoints and braking to a halt. Each frame the player's vehicle is
 * looked up afresh, its position, heading and speed go to a PathFollower, and the throttle and
 * steering that come back go out through PlayerHands before frame() gives the turn to the game.
 * Limits count simulated seconds, so the loops rely on frame() to move that clock on. No vehicle
 * pointer outlives a frame, because the vehicle can go away and return in the middle of a path.
 */
#include "app/autopilot/Drive.h"

#include <cmath>

#include "app/GameHost.h"
#include "app/autopilot/PlayerHands.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "platform/vehicle/VehicleController.h"

namespace lv {

VehicleController* Drive::vehicle() const {
    GameObject* o = hands_.host().playerVehicle ? hands_.host().playerVehicle() : nullptr;
    return o ? o->getComponent<VehicleController>() : nullptr;
}

Vec3 Drive::position() const {
    VehicleController* v = vehicle();
    return v ? v->transform().position() : Vec3{};
}

Vec3 Drive::forward() const {
    VehicleController* v = vehicle();
    return v ? v->transform().forward() : Vec3::forward();
}

Drive::Result Drive::along(const std::vector<Vec3>& waypoints, const PathFollower::Tuning& tuning,
                           float limit, const std::function<bool()>& until) {
    VehicleController* v = vehicle();
    if (!v) return Result::NoVehicle;
    PathFollower path(waypoints, tuning, v->transform().position());
    const double end = hands_.simulatedSeconds() + limit;
    while (hands_.simulatedSeconds() < end) {
        if (until && until()) return Result::Condition;
        v = vehicle();
        if (!v) {
            // Switched off by a screen (clear, fail, unloading): wait for it to come back.
            hands_.release();
            hands_.frame();
            continue;
        }
        const float kmh = v->forwardSpeedKmh();
        const PathFollower::Command c =
            path.step(v->transform().position(), v->transform().forward(), kmh);
        // With stopAtEnd the loop goes on stepping a finished path until the speed is under 1
        // km/h. Without it the last throttle and steering stay applied on return, so the caller
        // has to drive on or call stop().
        if (path.done() && (!tuning.stopAtEnd || std::fabs(kmh) < 1.0f)) {
            if (tuning.stopAtEnd) hands_.drive(0.0f, 0.0f);
            return Result::Arrived;
        }
        hands_.drive(c.throttle, c.steer);
        hands_.frame();
    }
    hands_.drive(0.0f, 0.0f);
    return Result::TimedOut;
}

void Drive::stop(float limit) {
    const double end = hands_.simulatedSeconds() + limit;
    while (hands_.simulatedSeconds() < end) {
        VehicleController* v = vehicle();
        const float kmh = v ? v->forwardSpeedKmh() : 0.0f;
        if (std::fabs(kmh) < 0.5f) break;
        // Full throttle against the motion, so a machine rolling backwards is braked with forward
        // throttle. No vehicle reads as 0 km/h and ends the loop above.
        hands_.drive(kmh > 0.0f ? -1.0f : 1.0f, 0.0f);
        hands_.frame();
    }
    hands_.drive(0.0f, 0.0f);
}

}  // namespace lv
