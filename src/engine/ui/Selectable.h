#pragma once

#include "engine/core/Component.h"

namespace lv {

// What every control a player can work shares: it answers only while `interactable`, enabled,
// on an active object and not under a hidden canvas. A non-interactable control is drawn greyed.
class Selectable : public Component {
    LV_COMPONENT(Selectable)
public:
    bool interactable = true;

    // Whether a player could work it right now.
    bool canInteract() const;
};

}  // namespace lv
