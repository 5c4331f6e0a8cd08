#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace lv {

enum class ImageType { Simple, Filled };
inline constexpr int kImageTypeCount = 2;
enum class FillMethod { Horizontal, Vertical, Radial360 };
inline constexpr int kFillMethodCount = 3;

// A picture in the UI, tinted by `color`. A Filled image shows only `fillAmount` of itself
// (gauges, progress bars, timers), growing from `fillOrigin`: for Horizontal 0 = left,
// 1 = right; for Vertical 0 = bottom, 1 = top; for Radial360 0 = bottom, 1 = right, 2 = top,
// 3 = left.
class Image : public Component {
    LV_COMPONENT(Image)
public:
    std::string sprite;  // asset name; empty draws a plain rectangle of `color`
    Color color = Color::white();
    ImageType imageType = ImageType::Simple;  // "type" to the driver; type() is the class
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    bool raycastTarget = true;  // takes taps for the control under it

    float fillAmount() const { return fillAmount_; }
    // Kept within 0..1 whatever is added to it; NaN counts as 0.
    void setFillAmount(float amount);

private:
    float fillAmount_ = 1.0f;
};

}  // namespace lv
