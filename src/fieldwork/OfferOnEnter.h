#pragma once

#include <string>

#include "engine/core/Component.h"

namespace lv {

// A volume on the player's way that puts up one of the level's booster offers the first time
// the player's machine drives in, unless that booster is already taken for this level, and then
// calls the level controller's hook for it.
class OfferOnEnter : public Component {
    LV_COMPONENT(OfferOnEnter)
public:
    GameObject* Panel = nullptr;
    std::string TakenKey;  // the per-level key prefix: 2 under <prefix><level> means taken
    std::string Hook;      // a level-controller operation, or empty
    bool shown = false;

    void onTriggerEnter(GameObject& other) override;
};

}  // namespace lv
