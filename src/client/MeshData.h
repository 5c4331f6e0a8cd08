#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/MeshRenderer.h"

namespace lv {

// rgb: the vertex's own colour; a: how much of the material's tint it takes (1 for paint, 0 for
// tyres, steel and glass that keep their colour whatever the machine is painted).
struct MeshVertex {
    float position[3];
    float normal[3];
    float uv[2];
    float color[4] = {1.0f, 1.0f, 1.0f, 1.0f};
};

// The primitive shapes on the CPU, in the sizes MeshRenderer promises (box and plane 1 across,
// sphere 1 across, cylinder, cone and capsule 1 across and 2 high), centred on the origin, with
// outward normals, and triangles wound so that (b - a) x (c - a) points outward.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    float boundingRadius = 0.0f;  // of a sphere about the origin holding every vertex

    static MeshData build(MeshKind kind);
    static MeshData box();
    static MeshData plane();
    static MeshData sphere(int slices = 24, int stacks = 16);
    static MeshData cylinder(int slices = 24);
    static MeshData cone(int slices = 24);
    static MeshData capsule(int slices = 24, int stacksPerCap = 8);
    // A quad in the x-y plane facing -z (towards a camera looking along +z), 1 across.
    static MeshData quad();
};

}  // namespace lv
