#include "foundations/LoadingTime.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace lv {

LV_REFLECT(LoadingTime)

void LoadingTime::reflect(TypeBuilder<LoadingTime>& t) {
    t.field(LV_MEMBER(LoadingTime, LoadingPlus))
        .field(LV_MEMBER(LoadingTime, Speed))
        .field(LV_MEMBER(LoadingTime, LoadingText))
        .field(LV_MEMBER(LoadingTime, Bar))
        .field(LV_MEMBER(LoadingTime, BarFull))
        .field(LV_MEMBER(LoadingTime, temp));
}

void LoadingTime::awake() {
    LoadingPlus = 0.0f;
}

void LoadingTime::update() {
    LoadingPlus += Speed;
    // Halves go to the even neighbour; a count beyond int's range (or NaN from a bad Speed)
    // holds the last shown number rather than overflowing.
    const float rounded = std::nearbyint(LoadingPlus);
    if (std::isfinite(rounded) && std::fabs(rounded) < 2147483520.0f)
        temp = static_cast<int>(rounded);
    if (Bar && BarFull > 0.0f) Bar->setFillAmount(LoadingPlus / BarFull);
    if (!LoadingText) return;
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, temp).ptr;
    // Assigning into the label's existing buffer: the count allocates nothing per frame.
    LoadingText->text.assign(digits, end);
}

}  // namespace lv
