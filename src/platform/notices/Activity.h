#pragma once

#include <string>

namespace lv {

// The window the game runs in, which notices are shown over.
struct Activity {
    std::string name = "Loamvale";
};

}  // namespace lv
