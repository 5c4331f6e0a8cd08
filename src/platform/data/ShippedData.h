#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lv {

// Where the files the game ships with live (default settings, texts, levels, the garage), as
// opposed to the player's own folder (DataDirectory). Looked for, in this order:
//   1. the folder named by LOAMVALE_DATA_DIR;
//   2. data/ beside the executable: a build tree links its source tree's data there;
//   3. share/loamvale beside the executable's bin/: an installed game, wherever its prefix;
//   4. the share/loamvale of the prefix the build was configured for.
// A folder counts when it holds the shipped settings.json.
class ShippedData {
public:
    struct Lookup {
        std::optional<std::filesystem::path> folder;  // the first place that holds the data
        std::vector<std::filesystem::path> tried;     // every place looked at, in order
    };

    static constexpr char kEnvironmentVariable[] = "LOAMVALE_DATA_DIR";

    // The places to look, in order; an unset or empty variable and an unknown executable add
    // no place.
    static std::vector<std::filesystem::path> candidates(const char* environmentValue,
                                                         const std::filesystem::path& executable,
                                                         const std::filesystem::path& configured);
    // The first of `places` that holds the data.
    static Lookup find(const std::vector<std::filesystem::path>& places);

    // This process's lookup, done once. A variable naming a folder without the data is
    // logged; the lookup goes on with the other places.
    static const Lookup& located();
    // The data folder, or the first place looked at when none was found, so that each reader
    // logs its missing file and falls back.
    static std::filesystem::path folder();

    // "the game's data folder was not found; looked in: ..." for the player.
    static std::string notFoundMessage(const Lookup& lookup);
};

}  // namespace lv
