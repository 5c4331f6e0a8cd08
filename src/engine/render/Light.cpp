#include "engine/render/Light.h"

#include "engine/render/ReflectHelpers.h"

namespace lv {

LV_REFLECT(Light)

void Light::reflect(TypeBuilder<Light>& t) {
    enumField(t, "type", &Light::lightType, kLightTypeCount);
    t.field("color", &Light::color)
        .field("intensity", &Light::intensity)
        .field("range", &Light::range)
        .field("spotAngle", &Light::spotAngle)
        .field("shadows", &Light::shadows);
}

}  // namespace lv
