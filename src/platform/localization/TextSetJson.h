#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/localization/TextSet.h"

namespace lv {

// Text sets kept in the data files, as JSON objects keyed by language name:
//     { "English": "Out of fuel", "French": "Plus de carburant", ... }
//     { "English": ["Attach the plough", "Plough the field"], ... }
// Keys outside the nine names and values of the wrong kind are logged and left out, so the set
// lacks that language; text that is not JSON at all gives an empty set. `origin` names the
// source in the log.
class TextSetJson {
public:
    static TextSet parseSet(std::string_view json, std::string_view origin);
    static TextArraySet parseArraySet(std::string_view json, std::string_view origin);

    // A file of named sets: { "outOfFuel": { "English": ... }, "steps": { "English": [...] } }.
    // Entries whose texts are strings go to `sets`, entries whose texts are arrays to `arrays`.
    struct Table {
        std::map<std::string, TextSet, std::less<>> sets;
        std::map<std::string, TextArraySet, std::less<>> arrays;
    };
    static Table parseTable(std::string_view json, std::string_view origin);
};

}  // namespace lv
