#pragma once

#include <optional>
#include <string>

namespace lv {

// Turns a level number (1 to 50) into its row of the twelve-level cycle and its level scene.
// Every loader of a level scene goes through here; a number with no row loads nothing.
class LevelTable {
public:
    static constexpr int firstLevel = 1;
    static constexpr int lastLevel = 50;
    static constexpr int rows = 12;

    enum class Kind { Drone, Tractor, Direct };

    // Row 1..12, or none for a number outside 1..50.
    static std::optional<int> row(int level);
    // The scene name of the row ("4", "1", "7" ...), or none.
    static std::optional<std::string> sceneForLevel(int level);
    static std::optional<int> sceneNumberForLevel(int level);
    static std::optional<Kind> kind(int level);
    // Rows 8 to 12 go straight from the level map into their scene.
    static bool isDirect(int level);
    // The level scene numbers in row order.
    static int sceneNumberOfRow(int row);
};

}  // namespace lv
