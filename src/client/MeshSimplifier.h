#pragma once

#include "client/MeshData.h"

namespace lv {

// Coarser copies of a mesh for drawing it far away, made on the CPU once per model.
class MeshSimplifier {
public:
    // Vertex clustering: vertices in the same cube of `cell` metres whose normals lean the same
    // way (the same dominant axis and sign) become one, at their mean place, normal and colour;
    // triangles left with two corners in one cluster go. Creases between faces that look
    // different ways survive; details smaller than a cell vanish.
    static MeshData clustered(const MeshData& mesh, float cell);
    // A box over the mesh's ground plan, up to the mean height of its upper half, in the
    // mean colour of all of it (what is seen of a crop from afar), taking the mean tint share: ten
    // triangles without the floor.
    static MeshData standIn(const MeshData& mesh);
};

}  // namespace lv
