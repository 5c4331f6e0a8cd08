#pragma once

#include <string_view>

namespace lv {

// The five views of the camera button. The open-country scenes ("10", "8" and "12") frame the
// big machines from further out, so they have a second set of values.
class LevelCameraViews {
public:
    struct View {
        float distance;
        float height;
        float angle;
    };
    static constexpr int count = 5;

    // Scenes whose views use the second set.
    static bool isOpenCountry(std::string_view sceneName);
    // View 1 to 5 of the scene; false for any other number (view 0 sets nothing).
    static bool view(int number, std::string_view sceneName, View& out);
    // The follow view a level starts in and returns to after a continue.
    static constexpr View standard{7.23f, 1.63f, 5.0f};
    // The view a continue puts up first.
    static constexpr View afterContinue{8.77f, 2.37f, 5.0f};
};

}  // namespace lv
