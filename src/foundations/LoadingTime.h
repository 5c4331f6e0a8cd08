#pragma once

#include "engine/core/Component.h"

namespace lv {

class Text;

// The counting loading screen on the panels that cover the long waits before a level or a
// garage: a number that grows every frame while the panel is up, with no upper bound.
class LoadingTime : public Component {
    LV_COMPONENT(LoadingTime)
public:
    float LoadingPlus = 0.0f;  // the count
    float Speed = 1.0f;        // added every frame
    Text* LoadingText = nullptr;
    int temp = 0;  // the count, rounded

    void awake() override;
    void update() override;
};

}  // namespace lv
