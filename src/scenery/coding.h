#pragma once

#include "engine/core/Component.h"

namespace lv {

// Keeps an object turned toward its target.
class coding : public Component {
    LV_COMPONENT(coding)
public:
    GameObject* target = nullptr;  // its transform is faced

    void update() override;
};

}  // namespace lv
