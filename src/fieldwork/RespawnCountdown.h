#pragma once

#include "engine/core/Component.h"

namespace lv {

// Sits on the respawn panel's countdown, whose animation restarts every time the panel opens.
// An animation event reaches only the animated object, so the countdown's end is handed on to
// the level's fuel component from here.
class RespawnCountdown : public Component {
    LV_COMPONENT(RespawnCountdown)
public:
    void LevelFAilAfterREspawnGameLogic();
};

}  // namespace lv
