#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Value.h"
#include "engine/math/Vec3.h"

namespace lv {

class GameObject;

enum class PathLoop { Once, Loop, PingPong };
inline constexpr int kPathLoopCount = 3;

// When the mover reaches waypoint `point`, `operation` is called on every component of its
// object that registers it.
struct PathEvent {
    int point = 0;
    std::string operation;
    Value argument;
};

// Moves its object along waypoints at `speed` units per second of scaled time, in the animation
// pass. The waypoints are objects (their positions read as the mover goes, so a path may move)
// or, when there are none, fixed world points.
class PathMover : public Component {
    LV_COMPONENT(PathMover)
public:
    std::vector<GameObject*> waypoints;
    std::vector<Vec3> points;
    float speed = 5.0f;
    PathLoop loopType = PathLoop::Once;
    bool orientToPath = false;  // face the way it moves (y up)
    int startPoint = 0;
    // On start: begin moving, from where the object stands onto the path (`moveToPath`) or from
    // the start point at once.
    bool moveOnStart = false;
    bool moveToPath = true;
    std::vector<PathEvent> events;
    // Told the index of every waypoint reached, after its events.
    std::function<void(int point)> onPointReached;

    PathMover& addEvent(int point, std::string operation, Value argument = {});

    // Travels from where the object is to the start point, then follows the path.
    void MoveToPath();
    // Jumps to the start point and follows the path from there.
    void StartMove();
    void Pause();
    // Carries on after a pause; does nothing to a mover that is not on its way.
    void Resume();
    // Ends the journey where it is; the next start begins again at the start point.
    void Stop();

    bool isMoving() const { return moving_ && !paused_; }
    bool isPaused() const { return paused_; }
    // The waypoint it is heading for, and the last one it reached (-1: none yet).
    int targetPoint() const { return target_; }
    int lastPoint() const { return reached_; }
    int pointCount() const;
    Vec3 pointPosition(int index) const;

    void start() override;
    void animate() override;

private:
    bool begin();
    // Fires the waypoint's events and picks the next target; false when the journey ended or an
    // event paused or stopped it.
    bool arrive(int point);

    bool moving_ = false;
    bool paused_ = false;
    int target_ = 0;
    int reached_ = -1;
    int direction_ = 1;
};

}  // namespace lv
