/*
 * Fills a Tutorial's text fields from a JSON table chosen by kind. The table is parsed on first
 * use and kept for the life of the process, so later fills copy from memory. Problems are logged
 * as warnings rather than stopping the level.
 */
#include "content/level/tutorial/TutorialTexts.h"

#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/Log.h"
#include "platform/localization/JoinedText.h"
#include "platform/localization/TextSetJson.h"
#include "platform/settings/Settings.h"
#include "tutorial/Tutorial.h"

namespace lv {

namespace {

const TextSetJson::Table& table(const std::string& kind) {
    static std::map<std::string, TextSetJson::Table> loaded;
    auto it = loaded.find(kind);
    if (it != loaded.end()) return it->second;
    const auto path = Settings::shippedDefaults().parent_path() / "tutorial" / (kind + ".json");
    std::ifstream in(path);
    TextSetJson::Table t;
    if (in) {
        std::stringstream text;
        text << in.rdbuf();
        t = TextSetJson::parseTable(text.str(), path.string());
    } else {
        Log::warn("tutorial texts not found at " + path.string());
    }
    // A missing file is stored as an empty table too, so it is looked for once per kind and not
    // retried. Returned references stay valid because adding to a std::map does not move its
    // entries.
    return loaded.emplace(kind, std::move(t)).first->second;
}

// A language absent from the table becomes an empty list, replacing whatever the field held.
std::vector<std::string> take(const std::optional<std::vector<std::string>>& list) {
    return list ? *list : std::vector<std::string>{};
}

}  // namespace

void TutorialTexts::fill(Tutorial& tutorial, const std::string& kind) {
    const TextSetJson::Table& t = table(kind);
    const auto panels = t.arrays.find("panels");
    const auto hints = t.arrays.find("hints");
    // Both lists are checked before the first assignment, so a failed fill leaves the tutorial's
    // fields as they were.
    if (panels == t.arrays.end() || hints == t.arrays.end()) {
        Log::warn("tutorial texts for " + kind + " lack their panel or hint lists");
        return;
    }
    const TextArraySet& p = panels->second;
    tutorial.TutorialStrings = take(p.English);
    tutorial.TutorialMsg = take(hints->second.English);
    tutorial.TutorialStringFrench = take(p.French);
    tutorial.TutorialStringChinese = take(p.Chinese);
    tutorial.TutorialStringPortagese = take(p.Portuguese);
    tutorial.TutorialStringRussian = take(p.Russian);
    tutorial.TutorialStringHindi = take(p.Hindi);
    tutorial.TutorialStringSpanish = take(p.Spanish);
    tutorial.JapneseComma = JoinedText::join(p.japanese);
    tutorial.ArrabicComma = JoinedText::join(p.Arabic);
}

}  // namespace lv
