#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIActionList.h"

namespace lv {

// A push button: a click runs `onClick`.
class Button : public Selectable {
    LV_COMPONENT(Button)
public:
    UIActionList onClick;

    // Clicks as a player would; nothing happens (and false comes back) when it cannot be worked.
    bool click();
};

}  // namespace lv
