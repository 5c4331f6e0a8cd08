#pragma once

#include "engine/core/Component.h"

namespace lv {

class Text;

// A term-bound label of the shop button: it follows the display language by itself.
class localizeterm : public Component {
    LV_COMPONENT(localizeterm)
public:
    Text* locaaa = nullptr;

    void awake() override;
};

}  // namespace lv
