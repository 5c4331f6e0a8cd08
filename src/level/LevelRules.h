#pragma once

#include <optional>
#include <string_view>

namespace lv {

// The few numbers a level controller derives from the level number and the scene name.
class LevelRules {
public:
    // The extra surroundings variant (1 to 4) of a level band, none for levels 10 and below.
    static std::optional<int> environmentVariant(int level);
    // Percentage points per field trigger, where the scene does not set its own: later bands
    // have bigger fields, so each trigger counts for less. None keeps the scene's value.
    static std::optional<float> progressStep(std::string_view sceneName, int level);
    // Which element of the scene's vehicle list the stored choice switches on. Drone numbers
    // 0 and 1 trade places because the drone list starts with the second free drone.
    static int vehicleSlot(bool helicopterScene, int droneindex, int car);
    // The scene name read as a decimal integer; none when it is not one.
    static std::optional<int> sceneNumber(std::string_view sceneName);
    // Levels whose visit may end with the rating prompt.
    static bool offersRating(int level) { return level % 3 == 0; }
};

}  // namespace lv
