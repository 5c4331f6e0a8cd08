#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace lv {

// Where the player's files live (progress, settings overlay, log).
class DataDirectory {
public:
    // `override` when given (the driver's or a test's folder), else $XDG_DATA_HOME/loamvale,
    // else $HOME/.local/share/loamvale. The folder is created if missing; a folder that cannot
    // be created is logged and returned anyway, and the services that use it fall back.
    static std::filesystem::path resolve(std::optional<std::string> override = std::nullopt);
};

}  // namespace lv
