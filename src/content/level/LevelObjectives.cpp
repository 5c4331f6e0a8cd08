/*
 * Serves the objective texts for a kind of level from a JSON table that is parsed on the first
 * request and kept for the rest of the run.
 */
#include "content/level/LevelObjectives.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "platform/localization/TextSetJson.h"
#include "platform/settings/Settings.h"

namespace lv {

namespace {

TextSetJson::Table load() {
    const auto path = Settings::shippedDefaults().parent_path() / "levels" / "objectives.json";
    std::ifstream in(path);
    // The empty table returned here is kept like a loaded one, so the file is not tried again.
    if (!in) {
        Log::warn("level objectives not found at " + path.string());
        return {};
    }
    std::stringstream text;
    text << in.rdbuf();
    return TextSetJson::parseTable(text.str(), path.string());
}

const char* keyOf(LevelSceneSetup::Work work) {
    switch (work) {
        case LevelSceneSetup::Work::Tractor:
            return "tractor";
        case LevelSceneSetup::Work::Drone:
            return "drone";
        case LevelSceneSetup::Work::Direct:
            return "direct";
    }
    // Reached only by a value outside the enum.
    return "direct";
}

}  // namespace

const TextArraySet& LevelObjectives::of(LevelSceneSetup::Work work) {
    static const TextSetJson::Table table = load();
    // Static, because the caller gets a reference that must outlive this call.
    static const TextArraySet empty;
    const auto it = table.arrays.find(keyOf(work));
    if (it == table.arrays.end()) {
        Log::warn(std::string("no objective messages for ") + keyOf(work) + " levels");
        return empty;
    }
    return it->second;
}

}  // namespace lv
