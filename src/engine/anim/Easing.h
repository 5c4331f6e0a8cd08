#pragma once

#include <string_view>

namespace lv {

// The usual easing shapes. Each maps 0 to 0 and 1 to 1; the Back and Elastic ones overshoot in
// between.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

class Easing {
public:
    // t is clamped to 0..1 first (NaN counts as 0).
    static float evaluate(Ease ease, float t);
    // By the enum's own name ("OutQuad"); false for an unknown name.
    static bool fromName(std::string_view name, Ease& out);
};

}  // namespace lv
