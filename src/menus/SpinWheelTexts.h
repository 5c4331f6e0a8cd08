#pragma once

#include "platform/localization/TextSet.h"

namespace lv {

// The prize wheel's notices beyond the reward-added one.
struct SpinWheelTexts {
    static TextSet alreadyUnlocked();
    static TextSet successfullyUnlocked();
    static TextSet allDronesUnlocked();
    static TextSet allTractorsUnlocked();
};

}  // namespace lv
