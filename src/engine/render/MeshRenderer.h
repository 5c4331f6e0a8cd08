#pragma once

#include <string>

#include "engine/render/Renderer.h"

namespace lv {

// The primitive shapes the client can draw.
enum class MeshKind { None, Box, Cylinder, Sphere, Plane, Cone, Capsule };
inline constexpr int kMeshKindCount = 7;

// A mesh drawn with the renderer's material. `meshName` names a model the client makes in code
// (a tractor's body, a tyre, a tree), in metres at scale 1; empty, the renderer draws the
// primitive `mesh`, sized by the object's scale (a unit shape: box and plane 1 across, sphere 1
// across, cylinder, cone and capsule 1 across and 2 high). The engine only keeps the name: a
// headless run never makes the geometry.
class MeshRenderer : public Renderer {
    LV_COMPONENT(MeshRenderer)
public:
    MeshKind mesh = MeshKind::Box;
    std::string meshName;

    bool drawsModel() const { return !meshName.empty(); }
};

}  // namespace lv
