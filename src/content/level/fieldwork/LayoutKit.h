#pragma once

#include <string>

#include "engine/math/Vec3.h"
#include "engine/render/Color.h"
#include "engine/render/MeshRenderer.h"

namespace lv {

class GameObject;
class Scene;

// Small builders for the field-work layouts: volumes the machines drive through and the plain
// shapes that show where they are.
class LayoutKit {
public:
    // An object at `position` (local to `parent` when there is one).
    static GameObject& object(Scene& scene, std::string name, GameObject* parent, Vec3 position);
    // A box volume named and tagged `name` (tag `tag` when given); a trigger unless `solid`.
    static GameObject& volume(Scene& scene, std::string name, GameObject* parent, Vec3 position,
                              Vec3 size, std::string tag = {}, bool solid = false);
    static MeshRenderer& look(GameObject& object, MeshKind mesh, Color tint,
                              Vec3 scale = {1, 1, 1});
    // The same with a model by name, placed `offset` from the object (models stand on their
    // own ground, so a machine's middle sits above its model's origin).
    static MeshRenderer& model(GameObject& object, const std::string& meshName, Color tint,
                               Vec3 offset = {}, Vec3 scale = {1, 1, 1});
};

}  // namespace lv
