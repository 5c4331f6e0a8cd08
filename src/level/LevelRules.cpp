/*
 * Turns level numbers, scene names and stored vehicle choices into the values a level needs,
 * without keeping any state.
 */
#include "level/LevelRules.h"

#include <charconv>

#include "foundations/VehicleNumbers.h"

namespace lv {

// Bands include their upper end: level 40 gives 3 and level 41 gives 4.
std::optional<int> LevelRules::environmentVariant(int level) {
    if (level >= 11 && level <= 20) return 1;
    if (level >= 21 && level <= 30) return 2;
    if (level >= 31 && level <= 40) return 3;
    if (level > 40) return 4;
    return std::nullopt;
}

std::optional<float> LevelRules::progressStep(std::string_view sceneName, int level) {
    // Tested before the number is parsed, since "8" would otherwise fall into the level bands
    // below. Scene "3" at level 15 gives 2.04.
    if (sceneName == "8") return 0.17f;
    const std::optional<int> number = sceneNumber(sceneName);
    if (!number || *number > 9) return std::nullopt;
    if (level < 11) return 2.38f;
    if (level <= 20) return 2.04f;
    if (level <= 30) return 1.92f;
    if (level <= 40) return 1.75f;
    return 1.61f;
}

int LevelRules::vehicleSlot(bool helicopterScene, int droneindex, int car) {
    if (!helicopterScene) return VehicleNumbers::tractorSlot(car);
    if (droneindex == 1) return 0;
    if (droneindex == 0) return 1;
    return droneindex;
}

std::optional<int> LevelRules::sceneNumber(std::string_view sceneName) {
    int value = 0;
    const char* first = sceneName.data();
    const char* last = first + sceneName.size();
    auto [ptr, ec] = std::from_chars(first, last, value);
    // The whole name must be consumed, so "12a" gives none although it starts with digits.
    if (ec != std::errc() || ptr != last || first == last) return std::nullopt;
    return value;
}

}  // namespace lv
