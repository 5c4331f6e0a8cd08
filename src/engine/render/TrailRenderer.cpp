#include "engine/render/TrailRenderer.h"

#include "engine/render/ReflectHelpers.h"

namespace lv {

LV_REFLECT_DERIVED(TrailRenderer, Renderer)

void TrailRenderer::reflect(TypeBuilder<TrailRenderer>& t) {
    t.field("time", &TrailRenderer::time)
        .field("startWidth", &TrailRenderer::startWidth)
        .field("endWidth", &TrailRenderer::endWidth)
        .field("startColor", &TrailRenderer::startColor)
        .field("endColor", &TrailRenderer::endColor)
        .field("emitting", &TrailRenderer::emitting)
        .op("Clear", &TrailRenderer::Clear);
}

}  // namespace lv
