/*
 * Turns JSON text into text sets. Each parse function starts with parseJson and gives an empty
 * result when the syntax is bad. fromObject then looks up a slot for each key and converts the
 * value through the toText overload that matches T. A bad entry is logged and skipped without
 * spoiling its neighbours. parseTable repeats this for each named entry, after choosing between
 * strings and arrays.
 */
#include "platform/localization/TextSetJson.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace lv {

namespace {

using Json = nlohmann::json;

bool toText(const Json& value, std::string& out) {
    if (!value.is_string()) return false;
    out = value.get<std::string>();
    return true;
}

// A single element that is not a string fails the whole list. `out` may then hold the elements
// before it, which fromObject throws away with its local `text`.
bool toText(const Json& value, std::vector<std::string>& out) {
    if (!value.is_array()) return false;
    out.clear();
    for (const Json& element : value) {
        if (!element.is_string()) return false;
        out.push_back(element.get<std::string>());
    }
    return true;
}

template <class T>
BasicTextSet<T> fromObject(const Json& object, std::string_view origin) {
    BasicTextSet<T> set;
    if (!object.is_object()) {
        Log::warn("text set in " + std::string(origin) + " is not an object; left empty");
        return set;
    }
    for (const auto& [language, value] : object.items()) {
        std::optional<T>* slot = set.slotFor(language);
        if (slot == nullptr) {
            Log::warn("text set in " + std::string(origin) + ": \"" + language +
                      "\" is not a language name; ignored");
            continue;
        }
        T text;
        if (!toText(value, text)) {
            Log::warn("text set in " + std::string(origin) + ": the " + language +
                      " text has the wrong kind; left out");
            continue;
        }
        *slot = std::move(text);
    }
    return set;
}

Json parseJson(std::string_view json, std::string_view origin) {
    // The last argument turns exceptions off: a syntax error comes back as a discarded value,
    // which callers must test for before reading it.
    Json root = Json::parse(json, nullptr, false);
    if (root.is_discarded()) Log::warn(std::string(origin) + " is not valid JSON");
    return root;
}

// One array is enough: { "English": "a", "French": ["b"] } counts as an array set, so its English
// text is later left out as the wrong kind.
bool holdsArrays(const Json& object) {
    for (const auto& [language, value] : object.items()) {
        if (value.is_array()) return true;
    }
    return false;
}

}  // namespace

TextSet TextSetJson::parseSet(std::string_view json, std::string_view origin) {
    const Json root = parseJson(json, origin);
    return root.is_discarded() ? TextSet{} : fromObject<std::string>(root, origin);
}

TextArraySet TextSetJson::parseArraySet(std::string_view json, std::string_view origin) {
    const Json root = parseJson(json, origin);
    return root.is_discarded() ? TextArraySet{}
                               : fromObject<std::vector<std::string>>(root, origin);
}

TextSetJson::Table TextSetJson::parseTable(std::string_view json, std::string_view origin) {
    Table table;
    const Json root = parseJson(json, origin);
    if (root.is_discarded()) return table;
    if (!root.is_object()) {
        Log::warn(std::string(origin) + " is not an object of text sets; no texts loaded");
        return table;
    }
    for (const auto& [name, object] : root.items()) {
        const std::string where = std::string(origin) + " (" + name + ")";
        // An entry that is not an object takes the else branch, where fromObject logs it and an
        // empty set is stored under its name.
        if (object.is_object() && holdsArrays(object)) {
            table.arrays.emplace(name, fromObject<std::vector<std::string>>(object, where));
        } else {
            table.sets.emplace(name, fromObject<std::string>(object, where));
        }
    }
    return table;
}

}  // namespace lv
