#pragma once

#include "platform/localization/TextSet.h"

namespace lv {

// The texts the level controller chooses at run time, in the languages it has them in. A
// language left out keeps the label's previous text (the game never had a Hindi fail message).
class LevelTexts {
public:
    static const TextSet& timeOver();
    static const TextSet& playerDamaged();
};

}  // namespace lv
