#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lv {

// The levels an autoplay run is asked for: "1-50", "3", "2,4,8-9". Kept in the order given,
// so a list can replay a level or go back to one.
class LevelList {
public:
    static constexpr int first = 1;
    static constexpr int last = 50;

    // Nothing when the text is not such a list or names a level outside 1..50 (`error` says why).
    static std::optional<std::vector<int>> parse(std::string_view text, std::string& error);
};

}  // namespace lv
