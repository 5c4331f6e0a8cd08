#pragma once

#include <string>

#include "engine/math/Vec3.h"
#include "engine/render/Color.h"
#include "engine/render/MeshRenderer.h"

namespace lv {

class Button;
class GameObject;
class Scene;

// Small builders shared by the forestry and transport scenes.
namespace forestry {

GameObject& shape(Scene& scene, const std::string& name, GameObject* parent, MeshKind mesh,
                  const Vec3& position, const Vec3& scale, Color color);
// A box trigger volume of `size` (world metres) at `position`.
GameObject& volume(Scene& scene, const std::string& name, GameObject* parent, const Vec3& position,
                   const Vec3& size);
Button& button(Scene& scene, const std::string& name, GameObject& parent, GameObject& target,
               const char* component, const char* op, int argument = -1);

}  // namespace forestry

}  // namespace lv
