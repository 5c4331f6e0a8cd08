/*
 * Exposes the trail's settings and its Clear operation to reflection, as a type derived from
 * Renderer; no drawing or point handling happens here.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/render/ReflectHelpers.h"

namespace lv {

LV_REFLECT_DERIVED(TrailRenderer, Renderer)

void TrailRenderer::reflect(TypeBuilder<TrailRenderer>& t) {
    t.field(LV_MEMBER(TrailRenderer, time))
        .field(LV_MEMBER(TrailRenderer, startWidth))
        .field(LV_MEMBER(TrailRenderer, endWidth))
        .field(LV_MEMBER(TrailRenderer, startColor))
        .field(LV_MEMBER(TrailRenderer, endColor))
        .field(LV_MEMBER(TrailRenderer, emitting))
        .field(LV_MEMBER(TrailRenderer, furrows))
        .op(LV_MEMBER(TrailRenderer, Clear));
}

}  // namespace lv
