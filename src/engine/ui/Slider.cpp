/*
 * Keeps a slider's value within its range and reports changes. Writes pass through constrain(),
 * and value() constrains again on reading, so a changed range takes effect without a new write. A
 * drag enters at slideTo(), which uses setValue() and so runs the actions; the reflected property
 * stores the value without running them.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/UiSounds.h"
#include "engine/core/TypeBuilder.h"
#include "engine/math/Mathf.h"

namespace lv {

LV_REFLECT_DERIVED(Slider, Selectable)

void Slider::reflect(TypeBuilder<Slider>& t) {
    t.field(LV_MEMBER(Slider, minValue))
        .field(LV_MEMBER(Slider, maxValue))
        .field(LV_MEMBER(Slider, wholeNumbers))
        .property(
            "value", [](const Slider& s) { return s.value(); },
            [](Slider& s, const Value& v) {
                float f = 0.0f;
                if (!valueToFloat(v, f) || std::isnan(f)) return false;
                s.setValueWithoutNotify(f);
                return true;
            });
}

float Slider::constrain(float v) const {
    const float lo = std::min(minValue, maxValue);
    const float hi = std::max(minValue, maxValue);
    v = Mathf::clamp(v, lo, hi);
    // Rounding can step outside the range, hence the second clamp to the whole numbers inside it:
    // with a range of 0 to 2.6, 2.6 rounds to 3 and comes back to 2.
    if (wholeNumbers) v = Mathf::clamp(Mathf::round(v), std::ceil(lo), std::floor(hi));
    return v;
}

void Slider::setValue(float v) {
    if (std::isnan(v)) return;
    // Both sides of the comparison are constrained, so pushing past an end already reached runs
    // nothing.
    const float before = value();
    value_ = constrain(v);
    if (value_ != before) onValueChanged.invoke(engine(), value_);
}

void Slider::setValueWithoutNotify(float v) {
    if (!std::isnan(v)) value_ = constrain(v);
}

bool Slider::slideTo(float v) {
    if (!canInteract()) return false;
    // A drag ticks once per tenth of the track it passes (per step for whole numbers), not
    // once a frame.
    const auto notch = [this] {
        // The small addition stops float error from flooring a value that sits on a tenth to the
        // notch below.
        return wholeNumbers ? value() : std::floor(normalizedValue() * 10.0f + 1e-4f);
    };
    const float before = notch();
    setValue(v);
    if (notch() != before) UiSounds::ticked(engine());
    return true;
}

float Slider::normalizedValue() const {
    // Equal ends would divide by zero.
    return maxValue == minValue ? 0.0f : (value() - minValue) / (maxValue - minValue);
}

}  // namespace lv
