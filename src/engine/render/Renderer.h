#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace lv {

// Draws its object with a material. `sharedMaterial` may be shared by many renderers; the first
// call of material() replaces it with a copy owned by this renderer, so that tinting one object
// does not tint every object using the same asset.
class Renderer : public Component {
    LV_COMPONENT(Renderer)
public:
    Renderer() = default;
    // A copied renderer shares the original's current material but owns no instance yet.
    Renderer(const Renderer& other);

    std::shared_ptr<Material> sharedMaterial;
    bool castShadows = true;
    bool receiveShadows = true;

    // This renderer's own material, made on first access (from the default look when nothing
    // is set).
    Material& material();
    void setMaterial(std::shared_ptr<Material> material);
    bool hasInstanceMaterial() const { return instance_ && instance_ == sharedMaterial; }

private:
    std::shared_ptr<Material> instance_;
};

}  // namespace lv
