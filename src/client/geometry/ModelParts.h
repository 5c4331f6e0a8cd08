#pragma once

#include "engine/math/Vec3.h"
#include "engine/render/Color.h"

namespace lv {
class MeshBuilder;
}

namespace lv::models {

// A gabled roof along z over a w x d footprint centred on `centre` (x and z), from `eaves` up,
// rising `rise`, overhanging by `overhang` all round, the slab `thickness` deep; its gable ends
// are in the wall paint.
void gabledRoof(MeshBuilder& b, Vec3 centre, float w, float d, float eaves, float rise, Color roof,
                float overhang, float thickness);

}  // namespace lv::models
