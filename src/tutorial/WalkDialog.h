#pragma once

#include "engine/core/Component.h"

namespace lv {

// The strip that tells a new player to walk over to the tractor: it goes by its own "got it",
// and goes by itself once the walk is over (the walking character put away as the player takes
// the seat), so it never tells a driver to walk.
class WalkDialog : public Component {
    LV_COMPONENT(WalkDialog)
public:
    GameObject* walker = nullptr;

    void update() override;
};

}  // namespace lv
