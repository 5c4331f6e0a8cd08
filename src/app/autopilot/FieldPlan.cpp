/*
 * Turns scene objects into geometry for driving: a bounding rectangle on the ground, the x
 * positions of north-south lanes across it, a clear side to return on, and the waypoints that join
 * them. The steps feed each other in that order: extentOf() gives the Extent, lanes() or
 * laneGroups() the lane centres, returnSide() the return line, and lanePath() strings them
 * together. Nothing is stored between calls, so a plan can be made again from the same object list
 * once part of the work is gone.
 */
#include "app/autopilot/FieldPlan.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/GroundCollider.h"
#include "engine/physics/Rigidbody.h"

namespace lv {

void FieldPlan::Extent::add(Vec3 c, Vec3 h) {
    // The first box replaces the zeros outright; merging it with them would stretch every extent
    // to the world origin.
    if (empty) {
        west = c.x - h.x;
        east = c.x + h.x;
        south = c.z - h.z;
        north = c.z + h.z;
        empty = false;
        return;
    }
    west = std::min(west, c.x - h.x);
    east = std::max(east, c.x + h.x);
    south = std::min(south, c.z - h.z);
    north = std::max(north, c.z + h.z);
}

FieldPlan::Extent FieldPlan::extentOf(const std::vector<GameObject*>& objects) {
    Extent e;
    for (GameObject* o : objects) {
        if (!o || !o->activeInHierarchy()) continue;
        Vec3 half{0.5f, 0.5f, 0.5f};
        if (const BoxCollider* box = o->getComponent<BoxCollider>()) {
            const Vec3 s = Vec3::scale(box->size, o->transform().lossyScale());
            // A mirrored object has a negative scale, and a negative half size would swap its
            // edges, hence the absolute values. Objects without a box count as 1 m cubes.
            half = Vec3{std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)} * 0.5f;
        }
        e.add(o->transform().position(), half);
    }
    return e;
}

std::vector<float> FieldPlan::lanes(const Extent& e, float width) {
    std::vector<float> out;
    if (e.empty) return out;
    const float span = e.east - e.west;
    // Overlap the passes a little: a machine is never driven exactly on its line.
    const float pass = std::max(1.0f, width - 0.8f);
    // Rounding up keeps the lanes no farther apart than one pass. A span of 20 with a width of 4
    // gives a pass of 3.2, so 6.25 becomes 7 lanes about 2.86 apart, the first about 1.43 inside
    // the west edge. A span of zero still gets one lane.
    const int count = std::max(1, static_cast<int>(std::ceil(span / pass)));
    const float step = span / static_cast<float>(count);
    for (int i = 0; i < count; ++i) out.push_back(e.west + step * (static_cast<float>(i) + 0.5f));
    return out;
}

std::vector<float> FieldPlan::laneGroups(const std::vector<GameObject*>& objects, float gap) {
    std::vector<float> xs;
    for (GameObject* o : objects) {
        if (o && o->activeInHierarchy()) xs.push_back(o->transform().position().x);
    }
    std::sort(xs.begin(), xs.end());
    std::vector<float> out;
    std::size_t start = 0;
    // Runs one step past the end so that the last group is closed too. Neighbours are compared, so
    // a long chain of close objects stays one group. With a gap of 1, the positions 0, 0.5, 4 and
    // 4.2 give lanes at 0.25 and 4.1, each midway between the outermost members.
    for (std::size_t i = 1; i <= xs.size(); ++i) {
        if (i == xs.size() || xs[i] - xs[i - 1] > gap) {
            if (i > start) out.push_back((xs[start] + xs[i - 1]) / 2.0f);
            start = i;
        }
    }
    return out;
}

float FieldPlan::returnSide(Engine& engine, const Extent& e, float margin) {
    const float west = e.west - margin;
    const float east = e.east + margin;
    float nearestWest = 1e9f, nearestEast = 1e9f;
    Scene* scene = engine.activeScene();
    if (scene) {
        for (const auto& object : scene->objects()) {
            GameObject& o = *object;
            if (!o.activeInHierarchy() || o.getComponent<GroundCollider>()) continue;
            const BoxCollider* box = o.getComponent<BoxCollider>();
            if (!box || box->isTrigger || !box->enabled()) continue;
            // The player's machines and whatever rides on them are not in the way.
            if (o.compareTag("Player") || o.getComponentInParent<Rigidbody>() != nullptr) {
                // Only bodies that are not kinematic are passed over; a kinematic one, or a Player
                // object with no body at all, still counts as an obstacle.
                if (const Rigidbody* rb = o.getComponentInParent<Rigidbody>();
                    rb && !rb->isKinematic)
                    continue;
            }
            const Vec3 p = o.transform().position();
            // Solids more than 30 m south or north of the field do not count.
            if (p.z < e.south - 30.0f || p.z > e.north + 30.0f) continue;
            nearestWest = std::min(nearestWest, std::fabs(p.x - west));
            nearestEast = std::min(nearestEast, std::fabs(p.x - east));
        }
    }
    // On a tie the east wins, which includes a scene with no obstacles, where both distances keep
    // their starting value.
    return nearestEast >= nearestWest ? east : west;
}

std::vector<Vec3> FieldPlan::lanePath(const Extent& e, std::vector<float> lanes, float side,
                                      float runUp, float runOut, Vec3 from) {
    std::vector<Vec3> out;
    if (lanes.empty()) return out;
    // Nearest the return side first, so the loop grows outward and always turns the same way.
    std::sort(lanes.begin(), lanes.end(),
              [side](float a, float b) { return std::fabs(a - side) < std::fabs(b - side); });
    const float southLeg = e.south - runUp;
    const float northLeg = e.north + runOut;
    // Out to the side and down it, then in along the south leg to the first lane.
    out.push_back(Vec3{side, 0, std::max(from.z + 8.0f, southLeg)});
    // The loop runs 6 m south of the run-up line, so the turn into a lane is made before the
    // run-up begins.
    out.push_back(Vec3{side, 0, southLeg - 6.0f});
    for (std::size_t i = 0; i < lanes.size(); ++i) {
        out.push_back(Vec3{lanes[i], 0, southLeg - 6.0f});
        out.push_back(Vec3{lanes[i], 0, northLeg});
        // No loop follows the last lane, so the path ends at its north end. Two lanes make eight
        // points: two to get there, two per lane and two for the loop between.
        if (i + 1 < lanes.size()) {
            out.push_back(Vec3{side, 0, northLeg});
            out.push_back(Vec3{side, 0, southLeg - 6.0f});
        }
    }
    return out;
}

}  // namespace lv
