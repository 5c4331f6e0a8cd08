#pragma once

#include <functional>
#include <vector>

#include "app/autopilot/PathFollower.h"
#include "engine/math/Vec3.h"

namespace lv {

class GameObject;
class PlayerHands;
class VehicleController;

// Drives the player's ground vehicle along waypoints with the throttle and the steering, one
// frame at a time, until the path is done (and the machine has stopped, when asked to stop),
// `until` holds, or `limit` seconds have passed. While the level holds the machine (an objective
// on screen, the engine off) it only waits: the watcher closes the panel.
class Drive {
public:
    enum class Result { Arrived, Condition, TimedOut, NoVehicle };

    explicit Drive(PlayerHands& hands) : hands_(hands) {}

    Result along(const std::vector<Vec3>& waypoints, const PathFollower::Tuning& tuning,
                 float limit, const std::function<bool()>& until = {});
    // Holds the brake until the machine stands.
    void stop(float limit = 4.0f);

    VehicleController* vehicle() const;
    Vec3 position() const;
    Vec3 forward() const;

private:
    PlayerHands& hands_;
};

}  // namespace lv
