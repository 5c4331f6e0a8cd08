#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace lv {

// Identifiers and addresses the game needs (ad units, application ids, store and web pages),
// as text by dotted key ("ads.primary.fill"). Layers, later ones winning: the defaults shipped
// in data/settings.json, the player's settings.json in the data directory, then set() for this
// run. Values never reach the log: they may be account identifiers.
class Settings {
public:
    static constexpr char kFileName[] = "settings.json";
    // Limits checked before a file is parsed; the shipped file is a few KB, three levels deep.
    static constexpr std::size_t kMaxFileBytes = 256 * 1024;
    static constexpr int kMaxNesting = 32;

    // Empty; fill it with load() or loadFile().
    Settings() = default;

    // The shipped defaults, then the user file of `dataDir` when there is one.
    static Settings load(const std::filesystem::path& dataDir);
    static Settings load(const std::filesystem::path& dataDir,
                         const std::filesystem::path& defaultsFile);
    // The defaults the game ships with, in its data folder (ShippedData).
    static std::filesystem::path shippedDefaults();

    // Overlays the file's values; a missing, unreadable or malformed file changes nothing and
    // is logged. Returns whether the file was applied.
    bool loadFile(const std::filesystem::path& file);

    void set(const std::string& key, std::string value);
    bool has(std::string_view key) const;

    std::string getString(std::string_view key, const std::string& def = "") const;
    // The value itself, without a copy (nullptr when absent): for calls that run again and again.
    const std::string* find(std::string_view key) const;
    // Bad values (not a number, out of range, not true/false) are logged and yield the default.
    int getInt(std::string_view key, int def) const;
    float getFloat(std::string_view key, float def) const;
    bool getBool(std::string_view key, bool def) const;

    // Only http:// and https:// addresses with a host, checked before anything is opened or
    // downloaded.
    static bool isWebAddress(std::string_view value);

private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace lv
