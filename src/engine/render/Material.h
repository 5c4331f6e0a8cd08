#pragma once

#include <memory>
#include <string>

#include "engine/math/Vec2.h"
#include "engine/render/Color.h"

namespace lv {

// Surface look shared by renderers: a tint, a texture by asset name, and its placement. Shared
// through std::shared_ptr; Renderer::material() gives a renderer its own copy.
class Material {
public:
    Material() = default;
    explicit Material(std::string materialName, Color tint = Color::white())
        : name(std::move(materialName)), color(tint) {}

    std::string name;
    std::string shader = "Standard";
    Color color = Color::white();
    std::string mainTexture;  // asset name; empty = untextured
    Vec2 mainTextureOffset{0.0f, 0.0f};
    Vec2 mainTextureScale{1.0f, 1.0f};  // tiling

    // A copy for one renderer, named as engines name instances.
    std::shared_ptr<Material> instance() const;
};

}  // namespace lv
