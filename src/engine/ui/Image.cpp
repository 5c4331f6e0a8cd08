/*
 * Registers an image's settings for reflection and guards its fill amount. The reflected property
 * goes through setFillAmount() as code does, so both obey the same limits.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/ReflectHelpers.h"

namespace lv {

LV_REFLECT(Image)

void Image::reflect(TypeBuilder<Image>& t) {
    t.field(LV_MEMBER(Image, sprite))
        .field(LV_MEMBER(Image, color))
        .property(
            "fillAmount", [](const Image& i) { return i.fillAmount(); },
            [](Image& i, const Value& v) {
                // A value that cannot be read as a float is refused and leaves the fill as it was,
                // while 1.5 is accepted and stored as 1.
                float f = 0.0f;
                if (!valueToFloat(v, f)) return false;
                i.setFillAmount(f);
                return true;
            })
        .field(LV_MEMBER(Image, fillOrigin))
        .field(LV_MEMBER(Image, fillClockwise))
        .field(LV_MEMBER(Image, preserveAspect))
        .field(LV_MEMBER(Image, raycastTarget));
    enumField(t, "type", &Image::imageType, kImageTypeCount);
    enumField(t, "fillMethod", &Image::fillMethod, kFillMethodCount);
}

void Image::setFillAmount(float amount) {
    // NaN is tested apart because a clamp built on comparisons can let it through.
    fillAmount_ = std::isnan(amount) ? 0.0f : Mathf::clamp01(amount);
}

}  // namespace lv
