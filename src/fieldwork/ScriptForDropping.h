#pragma once

#include "engine/core/Component.h"

namespace lv {

// The harvester's unloading pipe: it rides on the machine and tells the harvester whether the
// truck is under it.
class ScriptForDropping : public Component {
    LV_COMPONENT(ScriptForDropping)
public:
    void update() override;
    void onTriggerEnter(GameObject& other) override;
    void onTriggerExit(GameObject& other) override;
};

}  // namespace lv
