/*
 * Carries an object along its path by spending a distance budget each frame. begin() arms a
 * journey and animate() steps towards target_. On reaching a point, arrive() records it, chooses
 * the next target and then tells the listeners. Since those listeners can pause or stop the mover,
 * arrive() reports whether to go on and animate() obeys it within the same frame.
 */
#include "engine/anim/PathMover.h"

#include "engine/anim/SendOperation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/ReflectHelpers.h"

namespace lv {

LV_REFLECT(PathMover)

void PathMover::reflect(TypeBuilder<PathMover>& t) {
    t.field(LV_MEMBER(PathMover, waypoints))
        .field(LV_MEMBER(PathMover, points))
        .field(LV_MEMBER(PathMover, speed))
        .field(LV_MEMBER(PathMover, orientToPath))
        .field(LV_MEMBER(PathMover, startPoint))
        .field(LV_MEMBER(PathMover, moveOnStart))
        .field(LV_MEMBER(PathMover, moveToPath))
        .property(
            "isMoving", [](const PathMover& m) { return m.isMoving(); },
            [](PathMover&, const Value&) { return false; })
        .property(
            "targetPoint", [](const PathMover& m) { return m.targetPoint(); },
            [](PathMover&, const Value&) { return false; })
        .op(LV_MEMBER(PathMover, MoveToPath))
        .op(LV_MEMBER(PathMover, StartMove))
        .op(LV_MEMBER(PathMover, Pause))
        .op(LV_MEMBER(PathMover, Resume))
        .op(LV_MEMBER(PathMover, Stop));
    enumField(t, "loopType", &PathMover::loopType, kPathLoopCount);
}

PathMover& PathMover::addEvent(int point, std::string operation, Value argument) {
    events.push_back(PathEvent{point, std::move(operation), std::move(argument)});
    return *this;
}

// One entry in waypoints, even a null one, is enough for the fixed points to be ignored; the two
// lists are never mixed.
int PathMover::pointCount() const {
    return static_cast<int>(waypoints.empty() ? points.size() : waypoints.size());
}

Vec3 PathMover::pointPosition(int index) const {
    if (index < 0 || index >= pointCount()) return transform().position();
    if (waypoints.empty()) return points[static_cast<std::size_t>(index)];
    const GameObject* w = waypoints[static_cast<std::size_t>(index)];
    // A missing waypoint is where the mover already is: it is reached at once and passed.
    return w ? w->transform().position() : transform().position();
}

bool PathMover::begin() {
    if (pointCount() == 0) {
        Log::warn("PathMover on " + gameObject().name() + " has no waypoints");
        return false;
    }
    moving_ = true;
    paused_ = false;
    direction_ = 1;
    reached_ = -1;
    // The clamp needs at least one point, hence the empty check above. A startPoint of 9 on a path
    // of 4 points becomes 3.
    target_ = Mathf::clamp(startPoint, 0, pointCount() - 1);
    return true;
}

void PathMover::MoveToPath() {
    begin();
}

// The start point counts as reached, so its events fire within this call. On a path with a single
// point the journey also ends here.
void PathMover::StartMove() {
    if (!begin()) return;
    transform().setPosition(pointPosition(target_));
    arrive(target_);
}

void PathMover::Pause() {
    if (moving_) paused_ = true;
}

void PathMover::Resume() {
    paused_ = false;
}

void PathMover::Stop() {
    moving_ = false;
    paused_ = false;
}

bool PathMover::arrive(int point) {
    reached_ = point;
    const int n = pointCount();
    // A single point ends the journey whatever the loop type: Loop would keep arriving at the same
    // place, and PingPong would step to index -1.
    if (n <= 1 || loopType == PathLoop::Once) {
        if (point + 1 >= n) {
            moving_ = false;  // the end of the path
        } else {
            target_ = point + 1;
        }
    } else if (loopType == PathLoop::Loop) {
        target_ = (point + 1) % n;
    } else {
        // With 3 points, arriving at 2 while going up would give 3, so the direction flips and the
        // target is 1. Arriving at 0 on the way down flips it back.
        if (point + direction_ < 0 || point + direction_ >= n) direction_ = -direction_;
        target_ = point + direction_;
    }
    // The events see the next target already chosen, so one may pause or stop the mover.
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (events[i].point != point) continue;
        // A copy, because the called operation may change the events list and leave a reference
        // dangling.
        const PathEvent e = events[i];
        sendOperation(gameObject(), e.operation, e.argument, "path event");
    }
    if (onPointReached) {
        auto told = onPointReached;  // it may replace itself
        told(point);
    }
    return isMoving();
}

void PathMover::start() {
    if (!moveOnStart) return;
    if (moveToPath) {
        MoveToPath();
    } else {
        StartMove();
    }
}

void PathMover::animate() {
    if (!isMoving()) return;
    float remaining = speed * engine().time().deltaTime;
    // Written as a negated test so that a NaN speed stops here too, along with zero and negative
    // ones.
    if (!(remaining > 0.0f)) return;
    Transform& tr = transform();
    // Each waypoint can be reached at most once a frame, however fast the mover goes.
    for (int hops = pointCount(); hops > 0; --hops) {
        const Vec3 at = tr.position();
        const Vec3 goal = pointPosition(target_);
        const Vec3 toGoal = goal - at;
        const float distance = toGoal.length();
        if (orientToPath && distance > 1e-5f) tr.setRotation(Quat::lookRotation(toGoal));
        // remaining is never negative here, so a distance above it cannot be zero in the division
        // below. With 0.5 left and the goal 2 away, the object covers a quarter of the gap.
        if (distance > remaining) {
            tr.setPosition(at + toGoal * (remaining / distance));
            return;
        }
        tr.setPosition(goal);
        // What is left carries into the next leg: a budget of 3 with the goal 1 away leaves 2 to
        // spend beyond it.
        remaining -= distance;
        if (!arrive(target_)) return;
    }
}

}  // namespace lv
