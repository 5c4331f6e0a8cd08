#pragma once

#include <vector>

#include "engine/math/Vec3.h"

namespace lv {

class Engine;
class GameObject;

// Where the work of a field lies, read from the scene's own objects the way a player reads the
// land: the extent of the pieces or plants still standing, and lanes across it for a machine of
// a given working width, worked northward one after the other with a loop round the outside of
// the field between them, on whichever side has nothing solid in the way.
class FieldPlan {
public:
    struct Extent {
        float west = 0, east = 0, south = 0, north = 0;
        bool empty = true;
        void add(Vec3 centre, Vec3 half);
    };

    // The extent of the active objects among `objects`, each with its box collider's size.
    static Extent extentOf(const std::vector<GameObject*>& objects);
    // Lane centres across the extent, close enough that a machine of `width` leaves no gap.
    static std::vector<float> lanes(const Extent& e, float width);
    // Lane centres from the objects themselves: objects standing in rows along the lanes,
    // grouped where their x positions lie within `gap` of each other.
    static std::vector<float> laneGroups(const std::vector<GameObject*>& objects, float gap);

    // The side of the field to come back on: the x of a line `margin` outside the field, west
    // or east, whichever keeps farther from solid bodies of the scene.
    static float returnSide(Engine& engine, const Extent& e, float margin);

    // The whole run: every lane northward from `runUp` south of the field to `runOut` north of
    // it, the lanes taken from the return side outward, with the loop in between. The first lane
    // is reached by the same loop, so every lane is entered straight.
    static std::vector<Vec3> lanePath(const Extent& e, std::vector<float> lanes, float side,
                                      float runUp, float runOut, Vec3 from);
};

}  // namespace lv
