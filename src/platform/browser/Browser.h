#pragma once

#include <string>

namespace lv {

// Opens a web address for the player (store page, developer page, privacy policy). Only http
// and https addresses are ever opened; anything else is refused and logged.
class Browser {
public:
    virtual ~Browser() = default;
    // True when the address was handed on.
    virtual bool open(const std::string& address) = 0;
};

}  // namespace lv
