/*
 * Holds settings as a flat map from dotted keys to text, filled in layers. load reads the defaults
 * first and the user's file second, so the user's values win. loadFile checks size, nesting,
 * syntax and top-level type before it touches values_, so a refused file changes nothing. The
 * typed getters parse the stored text at each call and return the caller's default when the key is
 * absent or the text does not fit, warning only in the second case.
 */
#include "platform/settings/Settings.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"
#include "platform/data/ShippedData.h"
#include "platform/files/BoundedFile.h"

namespace lv {

namespace fs = std::filesystem;

namespace {

using Json = nlohmann::json;

// { "audio": { "volume": 0.5 } } becomes "audio.volume" = "0.5". A null writes nothing, so a null
// in the user's file leaves the default standing.
void flatten(const Json& node, const std::string& prefix,
             std::map<std::string, std::string, std::less<>>& out) {
    if (node.is_object()) {
        for (const auto& [name, child] : node.items()) {
            flatten(child, prefix.empty() ? name : prefix + "." + name, out);
        }
    } else if (node.is_string()) {
        // Strings are stored without their quotes, so "3" and 3 look the same to getInt.
        out[prefix] = node.get<std::string>();
    } else if (!node.is_null()) {
        // Numbers, booleans and lists keep their JSON spelling: 3, 0.5, true, [1,2].
        out[prefix] = node.dump();
    }
}

void logBadValue(std::string_view key, const char* wanted) {
    Log::warn("settings: '" + std::string(key) + "' is not " + wanted + "; using the default");
}

// `prefix` must be in lower case, since only the letters of `text` are folded, and only A to Z.
bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// Whether no bracket of `text` opens deeper than `limit`, counting as the parser does: brackets
// inside strings and comments do not count.
bool nestedAtMost(std::string_view text, int limit) {
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            // Ends on the closing quote, which the outer ++i then steps over. The skip after a
            // backslash keeps \" from ending the string early.
            for (++i; i < text.size() && text[i] != '"'; ++i) {
                if (text[i] == '\\') ++i;
            }
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            while (i < text.size() && text[i] != '\n') ++i;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            const size_t end = text.find("*/", i + 2);
            i = end == std::string_view::npos ? text.size() : end + 1;
        } else if (c == '[' || c == '{') {
            // With a limit of 2, [[1]] passes and [[[1]]] fails at its third bracket.
            if (++depth > limit) return false;
        } else if (c == ']' || c == '}') {
            // Stray closers can push depth below zero, which does no harm: the parser stops with
            // an error at the first of them and never reaches what follows.
            --depth;
        }
    }
    return true;
}

}  // namespace

fs::path Settings::shippedDefaults() {
    return ShippedData::folder() / kFileName;
}

Settings Settings::load(const fs::path& dataDir) {
    return load(dataDir, shippedDefaults());
}

Settings Settings::load(const fs::path& dataDir, const fs::path& defaultsFile) {
    Settings settings;
    settings.loadFile(defaultsFile);
    std::error_code ec;
    const fs::path user = dataDir / kFileName;
    // Having no user file is normal, so it is tested for here; loadFile would warn about a file it
    // cannot read.
    if (fs::exists(user, ec)) settings.loadFile(user);
    return settings;
}

bool Settings::loadFile(const fs::path& file) {
    BoundedFile::Result read = BoundedFile::read(file, kMaxFileBytes);
    if (read.status != BoundedFile::Status::Ok) {
        Log::warn("settings: " + file.string() + " " +
                  BoundedFile::describe(read.status, kMaxFileBytes) + "; ignoring it");
        return false;
    }
    // The parser recurses once per bracket: a file of nothing but brackets would end the game.
    if (!nestedAtMost(read.bytes, kMaxNesting)) {
        Log::warn("settings: " + file.string() + " nests deeper than " +
                  std::to_string(kMaxNesting) + " levels; ignoring the whole file");
        return false;
    }

    Json root;
    try {
        // Exceptions stay on here because the handlers below need them. parse_error derives from
        // Json::exception, so it has to be caught first.
        root = Json::parse(read.bytes, nullptr, true, /*ignore_comments=*/true);
    } catch (const Json::parse_error& e) {
        // Only the position: the parser's own message quotes the text around the fault.
        Log::warn("settings: " + file.string() + " is malformed near byte " +
                  std::to_string(e.byte) + "; ignoring the whole file");
        return false;
    } catch (const Json::exception&) {
        // Well-formed but not readable as values: a number past what a double holds (1e999).
        Log::warn("settings: " + file.string() +
                  " holds a value out of range; ignoring the whole file");
        return false;
    }
    if (!root.is_object()) {
        Log::warn("settings: " + file.string() + " does not hold an object; ignoring it");
        return false;
    }
    // Merging goes key by key, not file by file: defaults a=1, b=2 with a user file holding b=3
    // give a=1, b=3.
    std::map<std::string, std::string, std::less<>> layer;
    flatten(root, "", layer);
    for (auto& [key, value] : layer) values_[key] = std::move(value);
    return true;
}

void Settings::set(const std::string& key, std::string value) {
    values_[key] = std::move(value);
}

bool Settings::has(std::string_view key) const {
    return values_.find(key) != values_.end();
}

std::string Settings::getString(std::string_view key, const std::string& def) const {
    auto it = values_.find(key);
    return it == values_.end() ? def : it->second;
}

// The pointer leads into values_, so a later set() or loadFile() of the same key changes the text
// behind it.
const std::string* Settings::find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

int Settings::getInt(std::string_view key, int def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    const std::string& text = it->second;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so `end` must reach the end of the
    // text: "12px" and "3.0" are refused instead of read as 12 and 3. A number too big for an int
    // sets ec.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) {
        logBadValue(key, "an integer");
        return def;
    }
    return value;
}

float Settings::getFloat(std::string_view key, float def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    const std::string& text = it->second;
    float value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also accepts "inf" and "nan", which the isfinite test turns away.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty() ||
        !std::isfinite(value)) {
        logBadValue(key, "a number");
        return def;
    }
    return value;
}

bool Settings::getBool(std::string_view key, bool def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    const std::string& text = it->second;
    // The match is exact, so "True" or "yes" gives the default with a warning.
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    logBadValue(key, "true or false");
    return def;
}

// Checks the form only: an http or https scheme in either case, no blanks or control characters,
// and something before the first '/', '?' or '#'.
bool Settings::isWebAddress(std::string_view value) {
    std::string_view rest;
    if (startsWithIgnoringCase(value, "https://")) {
        rest = value.substr(8);
    } else if (startsWithIgnoringCase(value, "http://")) {
        rest = value.substr(7);
    } else {
        return false;
    }
    for (char c : value) {
        // Spaces and control characters have no place in an address and hint at a forged one.
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    }
    const size_t hostEnd = rest.find_first_of("/?#");
    return hostEnd != 0 && !rest.empty();
}

}  // namespace lv
