/*
 * Builds the objects the field layouts are made of, in two layers. The plain object call creates
 * and places, and volume adds a tag and a box collider to its result. look and model instead hang
 * a drawn shape with its own material on a child and return the renderer for further changes.
 */
#include "content/level/fieldwork/LayoutKit.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"

namespace lv {

GameObject& LayoutKit::object(Scene& scene, std::string name, GameObject* parent, Vec3 position) {
    GameObject& o = scene.createObject(std::move(name), parent);
    if (parent) {
        o.transform().setLocalPosition(position);
    } else {
        o.transform().setPosition(position);
    }
    return o;
}

GameObject& LayoutKit::volume(Scene& scene, std::string name, GameObject* parent, Vec3 position,
                              Vec3 size, std::string tag, bool solid) {
    GameObject& o = object(scene, name, parent, position);
    // name was copied into object, so it is still whole here and can double as the tag: "Corn"
    // without a tag is tagged "Corn".
    o.setTag(tag.empty() ? name : std::move(tag));
    BoxCollider& box = o.addComponent<BoxCollider>();
    box.size = size;
    box.isTrigger = !solid;
    return o;
}

MeshRenderer& LayoutKit::look(GameObject& object, MeshKind mesh, Color tint, Vec3 scale) {
    // The shape is drawn on a child so that the object's own scale (and its collider) stay as
    // built.
    GameObject& shape = object.scene().createObject(object.name() + "Look", &object);
    shape.transform().setLocalScale(scale);
    MeshRenderer& renderer = shape.addComponent<MeshRenderer>();
    renderer.mesh = mesh;
    renderer.sharedMaterial = std::make_shared<Material>(object.name(), tint);
    return renderer;
}

}  // namespace lv

namespace lv {

// offset and scale act on the child alone, so lowering or resizing the picture does not move the
// object or its collider.
MeshRenderer& LayoutKit::model(GameObject& object, const std::string& meshName, Color tint,
                               Vec3 offset, Vec3 scale) {
    GameObject& shape = object.scene().createObject(object.name() + "Model", &object);
    shape.transform().setLocalPosition(offset);
    shape.transform().setLocalScale(scale);
    MeshRenderer& renderer = shape.addComponent<MeshRenderer>();
    renderer.meshName = meshName;
    renderer.sharedMaterial = std::make_shared<Material>(object.name(), tint);
    return renderer;
}

}  // namespace lv
