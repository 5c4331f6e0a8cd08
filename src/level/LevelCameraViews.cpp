/*
 * Looks up the camera's distance, height and angle from a view number and a scene name. The scene
 * name picks one of two tables and the number picks the row.
 */
#include "level/LevelCameraViews.h"

#include <array>

namespace lv {

namespace {

constexpr std::array<LevelCameraViews::View, LevelCameraViews::count> kNormal{{
    {10.0f, 2.0f, 5.0f},
    {0.0f, 12.0f, 90.0f},
    {7.23f, 1.63f, 5.0f},
    {15.0f, 15.0f, 45.0f},
    {-8.91f, 2.13f, 5.0f},
}};

constexpr std::array<LevelCameraViews::View, LevelCameraViews::count> kOpenCountry{{
    {40.0f, 5.0f, 5.0f},
    {20.0f, 2.0f, 5.0f},
    {0.0f, 30.0f, 90.0f},
    {25.0f, 12.0f, 30.0f},
    {-25.0f, 2.0f, 5.0f},
}};

}  // namespace

bool LevelCameraViews::isOpenCountry(std::string_view sceneName) {
    return sceneName == "10" || sceneName == "8" || sceneName == "12";
}

bool LevelCameraViews::view(int number, std::string_view sceneName, View& out) {
    // Rejects the number before it becomes an index and leaves the output untouched. View 4 reads
    // row 3, which is 15, 15, 45 in an ordinary scene.
    if (number < 1 || number > count) return false;
    const auto& table = isOpenCountry(sceneName) ? kOpenCountry : kNormal;
    out = table[static_cast<std::size_t>(number - 1)];
    return true;
}

}  // namespace lv
