#pragma once

#include <string>
#include <string_view>

#include "engine/math/Vec3.h"
#include "engine/render/Color.h"

namespace lv {

class GameObject;
class Scene;

// The land around a scene out to the horizon, for the eye only: grass, flat `halfWidth` metres
// either side of `centre` across x and `halfDepth` along z, then rolling hills. It has no
// collider and casts no shadow; the client makes the mesh from its model name.
struct DistantLand {
    static GameObject& hills(Scene& scene, GameObject* parent, const std::string& name, Vec3 centre,
                             float halfWidth, float halfDepth, Color tint = Color::white());
    // A still pond of `width` by `depth` metres lying on the ground at `centre`, for the eye
    // only: its water (the object returned, named `name`, a flat disc), the banks round it,
    // reeds along the edge and lily pads afloat. `tint` darkens or greens the water.
    static GameObject& pond(Scene& scene, GameObject* parent, const std::string& name, Vec3 centre,
                            float width, float depth, Color tint = Color::white());
    // The model name the client answers with the terrain of that flat part.
    static std::string modelName(float halfWidth, float halfDepth);
    // Reads a model name back: false when it names no land; a land name with unreadable sizes
    // gives a flat part of 100 x 100 metres.
    static bool flatPart(std::string_view meshName, float& halfWidth, float& halfDepth);
    static constexpr std::string_view prefix = "land.hills/";
};

}  // namespace lv
