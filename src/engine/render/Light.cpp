/*
 * Registers a light's settings with the engine's reflection.
 */
#include "engine/render/Light.h"

#include "engine/render/ReflectHelpers.h"

namespace lv {

LV_REFLECT(Light)

void Light::reflect(TypeBuilder<Light>& t) {
    // The registered name is "type", while the member is lightType.
    enumField(t, "type", &Light::lightType, kLightTypeCount);
    t.field(LV_MEMBER(Light, color))
        .field(LV_MEMBER(Light, intensity))
        .field(LV_MEMBER(Light, range))
        .field(LV_MEMBER(Light, spotAngle))
        .field(LV_MEMBER(Light, shadows));
}

}  // namespace lv
