/*
 * Chooses the data folder and makes sure it exists where possible. resolve takes the first
 * candidate chooseDirectory accepts, then creates it. The file-system calls use their error_code
 * forms, so a failure leads to a warning or a fallback instead of an exception.
 */
#include "platform/log/DataDirectory.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/Log.h"

namespace lv {

namespace fs = std::filesystem;

namespace {

// Unset, empty and relative values are ignored, as the XDG base-directory rules ask.
std::optional<fs::path> absoluteEnv(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    fs::path p(value);
    if (!p.is_absolute()) return std::nullopt;
    return p;
}

// An empty override counts as none. A relative XDG_DATA_HOME is passed over too, and HOME is tried
// next.
fs::path chooseDirectory(const std::optional<std::string>& override) {
    if (override && !override->empty()) return fs::path(*override);
    if (auto xdg = absoluteEnv("XDG_DATA_HOME")) return *xdg / "loamvale";
    if (auto home = absoluteEnv("HOME")) return *home / ".local" / "share" / "loamvale";
    std::error_code ec;
    fs::path tmp = fs::temp_directory_path(ec);
    if (ec) tmp = "/tmp";
    Log::warn("data directory: no HOME; using a folder under " + tmp.string());
    return tmp / "loamvale";
}

}  // namespace

fs::path DataDirectory::resolve(std::optional<std::string> override) {
    fs::path dir = chooseDirectory(override);
    std::error_code ec;
    // Missing parents are created as well; a folder that already exists is no error.
    fs::create_directories(dir, ec);
    if (ec) Log::warn("data directory: cannot create " + dir.string() + " (" + ec.message() + ")");
    return dir;
}

}  // namespace lv
