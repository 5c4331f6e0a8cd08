/*
 * Loads translations from JSON into a nested map, by term and then by language. load reads the
 * whole file and gives it to parse, which checks the shape at each level and keeps what fits.
 * Problems are logged and not thrown, so callers get a usable source that may be empty, and find
 * reports gaps as nullptr.
 */
#include "platform/localization/TermSource.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"

namespace lv {

TermSource TermSource::load(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::warn("localization: cannot open language source " + path.string() +
                  "; terms show untranslated");
        return {};
    }
    std::ostringstream content;
    content << in.rdbuf();
    return parse(content.str(), path.string());
}

TermSource TermSource::parse(std::string_view json, std::string_view origin) {
    TermSource source;
    // The false argument turns exceptions off: bad JSON comes back as a discarded value, which the
    // next check catches along with roots that are not objects.
    const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::warn("localization: language source " + std::string(origin) +
                  " is not a JSON object of terms; terms show untranslated");
        return source;
    }
    for (const auto& [term, texts] : root.items()) {
        if (!texts.is_object()) {
            Log::warn("localization: term \"" + term + "\" in " + std::string(origin) +
                      " is not an object of texts; skipped");
            continue;
        }
        // The term is entered before its texts are checked, so one without a valid text still
        // counts in termCount, though find returns nullptr for it.
        Texts& entry = source.terms_[term];
        for (const auto& [language, text] : texts.items()) {
            if (!text.is_string()) {
                Log::warn("localization: text of term \"" + term + "\" in " + language +
                          " is not a string; skipped");
                continue;
            }
            entry[language] = text.get<std::string>();
        }
    }
    return source;
}

// The pointer leads into this source's own map, so it must not be used after the source is gone.
const std::string* TermSource::find(std::string_view term, std::string_view language) const {
    const auto texts = terms_.find(term);
    if (texts == terms_.end()) return nullptr;
    const auto text = texts->second.find(language);
    return text == texts->second.end() ? nullptr : &text->second;
}

}  // namespace lv
