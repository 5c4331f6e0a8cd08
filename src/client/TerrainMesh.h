#pragma once

#include <string_view>

#include "client/MeshData.h"

namespace lv {

// The land to the horizon around a scene: flat where the scene is played (so what stands and
// rolls there stays on it), then gentle rolling hills that rise slowly to a rim, far enough out
// that no camera sees an edge. For the eye only: the physics never hears of it.
//
// A scene asks for it by model name (DistantLand::modelName): the flat part is so many metres
// either side of the object's origin, across x and along z. UVs run one unit every five metres;
// vertex colours darken woods and pale dry slopes on the hills.
class TerrainMesh {
public:
    static constexpr float reach = 1700.0f;  // metres from the origin to the mesh's edge
    static constexpr float metresPerUv = 5.0f;

    // Fills `out` when `name` is a terrain name; false (and `out` untouched) otherwise. A name
    // with unreadable sizes falls back to a flat part of 100 x 100 metres.
    static bool build(std::string_view name, MeshData& out);
    static MeshData make(float halfWidth, float halfDepth);
    // The land's height at a point (0 on the flat part), for the mesh and its tests.
    static float height(float x, float z, float halfWidth, float halfDepth);
};

}  // namespace lv
