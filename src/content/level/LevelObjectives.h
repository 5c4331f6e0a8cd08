#pragma once

#include "content/level/LevelSceneSetup.h"
#include "platform/localization/TextSet.h"

namespace lv {

// The objective messages of a kind of level in the nine languages, from data/levels.
class LevelObjectives {
public:
    // Read once; a missing or broken file gives empty sets (logged), so a level still opens.
    static const TextArraySet& of(LevelSceneSetup::Work work);
};

}  // namespace lv
