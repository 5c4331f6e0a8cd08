#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIActionList.h"

namespace lv {

// A handle on a track between `minValue` and `maxValue`. `onValueChanged` runs with the new
// float, only when the value changes.
class Slider : public Selectable {
    LV_COMPONENT(Slider)
public:
    UIActionList onValueChanged;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;

    // Always within the range (and whole when asked), even after the range changed.
    float value() const { return constrain(value_); }
    void setValue(float v);
    void setValueWithoutNotify(float v);
    // Moves the handle as a player's drag would; false when it cannot be worked.
    bool slideTo(float v);
    // 0 at minValue, 1 at maxValue.
    float normalizedValue() const;

private:
    float constrain(float v) const;

    float value_ = 0.0f;
};

}  // namespace lv
