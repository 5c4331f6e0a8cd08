#pragma once

#include <vector>

namespace lv {

class GameObject;
class Scene;

// The land around a level's work. The level controller switches on the first surroundings in
// every level and one more by the level's band, so the farm grows and the seasons turn as the
// campaign goes on: 11-20 early summer, 21-30 harvest time, 31-40 autumn, 41-50 a grown farm.
// The first surroundings are the scene's own country (SceneDressing): each of the twelve level
// scenes has its farmyard, woods and landmark. Everything stands in a belt outside the ground
// the levels play on, for the eye only.
struct LevelDressing {
    // Fills the five surroundings objects, in the order the controller indexes them.
    static void surroundings(Scene& scene, const std::vector<GameObject*>& farmingEnv);
};

}  // namespace lv
