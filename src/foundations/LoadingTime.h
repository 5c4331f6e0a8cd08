#pragma once

#include "engine/core/Component.h"

namespace lv {

class Image;
class Text;

// The counting loading screen on the panels that cover the long waits before a level or a
// garage: a number (and, where given, a bar) that grows every frame while the panel is up, with no
// upper bound.
class LoadingTime : public Component {
    LV_COMPONENT(LoadingTime)
public:
    float LoadingPlus = 0.0f;  // the count
    float Speed = 1.0f;        // added every frame
    Text* LoadingText = nullptr;
    // An optional bar filled by the count: full at BarFull, where the count reads as a
    // percentage.
    Image* Bar = nullptr;
    float BarFull = 100.0f;
    int temp = 0;  // the count, rounded

    void awake() override;
    void update() override;
};

}  // namespace lv
