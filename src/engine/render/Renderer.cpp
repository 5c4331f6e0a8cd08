/*
 * Gives a renderer its own material on demand. The renderer counts as owning one while instance_
 * and sharedMaterial point to the same object; pointing sharedMaterial at another asset breaks
 * that match, and the next material() call makes a new instance from it.
 */
#include "engine/render/Renderer.h"

#include "engine/render/ReflectHelpers.h"

namespace lv {

LV_REFLECT(Renderer)

void Renderer::reflect(TypeBuilder<Renderer>& t) {
    assetNameField(t, "sharedMaterial", &Renderer::sharedMaterial);
    t.field(LV_MEMBER(Renderer, castShadows)).field(LV_MEMBER(Renderer, receiveShadows));
}

// instance_ stays null here, so the copy's first material() call makes its own instance instead of
// changing the original's.
Renderer::Renderer(const Renderer& other)
    : Component(other),
      sharedMaterial(other.sharedMaterial),
      castShadows(other.castShadows),
      receiveShadows(other.receiveShadows) {}

Material& Renderer::material() {
    if (!hasInstanceMaterial()) {
        instance_ =
            sharedMaterial ? sharedMaterial->instance() : Material("Default-Material").instance();
        sharedMaterial = instance_;
    }
    return *instance_;
}

void Renderer::setMaterial(std::shared_ptr<Material> material) {
    // What is assigned becomes this renderer's own, as assigning to an engine's `material` does.
    instance_ = std::move(material);
    sharedMaterial = instance_;
}

}  // namespace lv
