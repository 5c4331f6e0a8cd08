/*
 * Makes basic scene objects for the level builders: coloured shapes, invisible trigger boxes and
 * picture buttons bound to a named operation.
 */
#include "content/level/forestry/ForestryPieces.h"

#include <memory>

#include "content/scenery/FarmScenery.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace lv::forestry {

GameObject& shape(Scene& scene, const std::string& name, GameObject* parent, MeshKind mesh,
                  const Vec3& position, const Vec3& scale, Color color) {
    return FarmScenery::shape(scene, parent, name, mesh, position, scale, color);
}

// The position is relative to the parent, if there is one. The size goes to the collider and not
// to the object's scale, so a model hung beneath is not stretched.
GameObject& volume(Scene& scene, const std::string& name, GameObject* parent, const Vec3& position,
                   const Vec3& size) {
    GameObject& o = scene.createObject(name, parent);
    o.transform().setLocalPosition(position);
    BoxCollider& box = o.addComponent<BoxCollider>();
    box.size = size;
    box.isTrigger = true;
    return o;
}

// The caller still has to give the button a layout. Zero counts as an argument; a negative value
// binds the operation without one.
Button& button(Scene& scene, const std::string& name, GameObject& parent, GameObject& target,
               const char* component, const char* op, int argument) {
    GameObject& o = scene.createObject(name, &parent);
    o.addComponent<Image>().sprite = "ui/" + name;
    Button& b = o.addComponent<Button>();
    if (argument >= 0) {
        b.onClick.add(target, component, op, argument);
    } else {
        b.onClick.add(target, component, op);
    }
    return b;
}

}  // namespace lv::forestry
