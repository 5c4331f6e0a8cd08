/*
 * Keeps the fixed table of level scenes and looks up a row by its scene name.
 */
#include "content/level/LevelSceneSetup.h"

#include <array>

namespace lv {

namespace {

using Work = LevelSceneSetup::Work;

const std::array<LevelSceneSetup, 12>& setups() {
    // Values fill the struct's fields by position, so reordering those fields breaks the rows.
    // Fuel runs out before time in each row: scene "3" has 320 seconds but fuel for 280.
    static const std::array<LevelSceneSetup, 12> all{{
        {"4", Work::Drone, 240.0f, 200.0f, 2.38f},
        {"1", Work::Tractor, 300.0f, 260.0f, 2.38f},
        {"7", Work::Drone, 240.0f, 200.0f, 2.38f},
        {"2", Work::Tractor, 300.0f, 260.0f, 2.38f},
        {"15", Work::Drone, 260.0f, 220.0f, 1.8f},
        {"3", Work::Tractor, 320.0f, 280.0f, 2.38f},
        {"9", Work::Drone, 260.0f, 220.0f, 2.38f},
        {"8", Work::Direct, 360.0f, 300.0f, 0.17f},
        {"10", Work::Direct, 300.0f, 260.0f, 1.5f},
        {"11", Work::Direct, 300.0f, 260.0f, 1.5f},
        {"12", Work::Direct, 300.0f, 260.0f, 1.5f},
        {"13", Work::Direct, 300.0f, 260.0f, 1.5f},
    }};
    return all;
}

}  // namespace

// Needs the exact name: "5" has no row and gives null. A found pointer stays valid, as the table
// is static.
const LevelSceneSetup* LevelSceneSetup::find(const std::string& name) {
    for (const LevelSceneSetup& setup : setups()) {
        if (setup.name == name) return &setup;
    }
    return nullptr;
}

}  // namespace lv
