#pragma once

#include "engine/core/Component.h"

namespace lv {

// Put in a scene that must start running and audible, whatever the screen before it left
// paused.
class manager : public Component {
    LV_COMPONENT(manager)
public:
    void awake() override;
};

}  // namespace lv
