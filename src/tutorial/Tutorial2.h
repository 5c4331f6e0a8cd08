#pragma once

#include "engine/core/Component.h"

namespace lv {

// A marker the tutorial scenes carry; it has no behaviour of its own.
class Tutorial2 : public Component {
    LV_COMPONENT(Tutorial2)
};

}  // namespace lv
