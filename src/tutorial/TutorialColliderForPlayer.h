#pragma once

#include "engine/core/Component.h"

namespace lv {

// A marker the tutorial scenes carry; it has no behaviour of its own.
class TutorialColliderForPlayer : public Component {
    LV_COMPONENT(TutorialColliderForPlayer)
};

}  // namespace lv
