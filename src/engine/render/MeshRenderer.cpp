/*
 * Registers the two members that choose what is drawn, with Renderer as the base type.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/ReflectHelpers.h"

namespace lv {

LV_REFLECT_DERIVED(MeshRenderer, Renderer)

void MeshRenderer::reflect(TypeBuilder<MeshRenderer>& t) {
    enumField(t, "mesh", &MeshRenderer::mesh, kMeshKindCount);
    t.field(LV_MEMBER(MeshRenderer, meshName));
}

}  // namespace lv
