#pragma once

#include "engine/render/Renderer.h"

namespace lv {

// The primitive shapes the client can draw.
enum class MeshKind { None, Box, Cylinder, Sphere, Plane, Cone, Capsule };
inline constexpr int kMeshKindCount = 7;

// A primitive mesh drawn with the renderer's material, sized by the object's scale (a unit shape:
// box and plane 1 across, sphere 1 across, cylinder, cone and capsule 1 across and 2 high).
class MeshRenderer : public Renderer {
    LV_COMPONENT(MeshRenderer)
public:
    MeshKind mesh = MeshKind::Box;
};

}  // namespace lv
