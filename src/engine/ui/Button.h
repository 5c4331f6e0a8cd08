#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIActionList.h"

namespace lv {

// A push button: a click runs `onClick`.
class Button : public Selectable {
    LV_COMPONENT(Button)
public:
    UIActionList onClick;
    // Held controls (pedals, steering, a drone's sticks) are worked for seconds at a time: a
    // click at every release would tick through the whole drive, so they stay silent.
    bool clickSound = true;

    // Clicks as a player would; nothing happens (and false comes back) when it cannot be worked.
    bool click();
};

}  // namespace lv
