/*
 * Finds the folder of shipped files by building an ordered list of places and taking the first
 * that holds the marker file. candidates() and find() work only from their arguments, apart from
 * find()'s look at the disk; lookUp() feeds them the real environment, and located() keeps its
 * result for the process.
 */
#include "platform/data/ShippedData.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "engine/core/Log.h"

#ifndef LOAMVALE_INSTALL_DATA_DIR
#define LOAMVALE_INSTALL_DATA_DIR ""
#endif

namespace lv {

namespace fs = std::filesystem;

namespace {

constexpr char kMarker[] = "settings.json";

// The error code overload keeps a missing or unreadable folder from throwing; it just counts as
// holding no data.
bool holdsData(const fs::path& folder) {
    std::error_code ec;
    return fs::is_regular_file(folder / kMarker, ec);
}

// Where /proc/self/exe cannot be read the path is empty, and candidates() then adds no place for
// it.
fs::path runningExecutable() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe;
}

ShippedData::Lookup lookUp() {
    const char* env = std::getenv(ShippedData::kEnvironmentVariable);
    ShippedData::Lookup lookup = ShippedData::find(
        ShippedData::candidates(env, runningExecutable(), LOAMVALE_INSTALL_DATA_DIR));
    // Also true when no place held the data, because an empty optional differs from any path.
    if (env != nullptr && *env != '\0' && lookup.folder != fs::path(env)) {
        Log::warn(std::string("data folder: ") + ShippedData::kEnvironmentVariable + "=" + env +
                  " holds no " + kMarker + "; looking elsewhere");
    }
    return lookup;
}

}  // namespace

std::vector<fs::path> ShippedData::candidates(const char* environmentValue,
                                              const fs::path& executable,
                                              const fs::path& configured) {
    std::vector<fs::path> places;
    if (environmentValue != nullptr && *environmentValue != '\0') {
        places.emplace_back(environmentValue);
    }
    // For /opt/game/bin/loamvale these are /opt/game/bin/data and /opt/game/share/loamvale.
    if (!executable.empty()) {
        const fs::path dir = executable.parent_path();
        places.push_back(dir / "data");
        places.push_back((dir.parent_path() / "share" / "loamvale").lexically_normal());
    }
    // An installed build often finds its configured folder beside the executable already; the
    // check keeps it from being tried and listed twice.
    if (!configured.empty() &&
        std::find(places.begin(), places.end(), configured) == places.end()) {
        places.push_back(configured);
    }
    return places;
}

ShippedData::Lookup ShippedData::find(const std::vector<fs::path>& places) {
    Lookup lookup;
    for (const auto& place : places) {
        lookup.tried.push_back(place);
        if (holdsData(place)) {
            lookup.folder = place;
            break;
        }
    }
    return lookup;
}

const ShippedData::Lookup& ShippedData::located() {
    // A local static is initialised once, even with several threads, so a later change of the
    // variable has no effect.
    static const Lookup lookup = lookUp();
    return lookup;
}

fs::path ShippedData::folder() {
    const Lookup& lookup = located();
    if (lookup.folder) return *lookup.folder;
    return lookup.tried.empty() ? fs::path("data") : lookup.tried.front();
}

std::string ShippedData::notFoundMessage(const Lookup& lookup) {
    std::string text = "the game's data folder (with ";
    text += kMarker;
    text += ") was not found; looked in:";
    for (const auto& place : lookup.tried) text += "\n  " + place.string();
    text += "\nSet ";
    text += kEnvironmentVariable;
    text += " to the folder, or reinstall the game.";
    return text;
}

}  // namespace lv
