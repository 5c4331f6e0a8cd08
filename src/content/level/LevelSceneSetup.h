#pragma once

#include <string>

namespace lv {

// What tells one level scene from another, for the one builder of all of them.
struct LevelSceneSetup {
    enum class Work { Tractor, Drone, Direct };

    std::string name;  // the scene name of the level table
    Work work = Work::Tractor;
    float timer = 300.0f;        // seconds the level gives
    float fuelSeconds = 240.0f;  // how long a full tank lasts
    // Percentage points per field trigger, where the level controller does not set its own.
    float multiplyForPercentage = 2.0f;

    // The setups of the twelve level scenes.
    static const LevelSceneSetup* find(const std::string& name);
};

}  // namespace lv
