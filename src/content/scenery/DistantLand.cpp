#include "content/scenery/DistantLand.h"

#include <charconv>
#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace lv {

namespace {

bool readSize(std::string_view text, float& value) {
    const char* end = text.data() + text.size();
    const auto [p, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && p == end && std::isfinite(value) && value >= 1.0f &&
           value <= 1000.0f;
}

}  // namespace

std::string DistantLand::modelName(float halfWidth, float halfDepth) {
    return std::string(prefix) + std::to_string(std::lround(halfWidth)) + "x" +
           std::to_string(std::lround(halfDepth));
}

bool DistantLand::flatPart(std::string_view meshName, float& halfWidth, float& halfDepth) {
    if (meshName.substr(0, prefix.size()) != prefix) return false;
    const std::string_view sizes = meshName.substr(prefix.size());
    const std::size_t by = sizes.find('x');
    if (by == std::string_view::npos || !readSize(sizes.substr(0, by), halfWidth) ||
        !readSize(sizes.substr(by + 1), halfDepth)) {
        halfWidth = halfDepth = 100.0f;
    }
    return true;
}

GameObject& DistantLand::hills(Scene& scene, GameObject* parent, const std::string& name,
                               Vec3 centre, float halfWidth, float halfDepth, Color tint) {
    GameObject& land = scene.createObject(name, parent);
    land.transform().setLocalPosition(centre);
    auto& r = land.addComponent<MeshRenderer>();
    r.meshName = modelName(halfWidth, halfDepth);
    r.castShadows = false;
    r.sharedMaterial = std::make_shared<Material>(name, tint);
    // The mesh's texture coordinates already run one unit every five metres.
    r.sharedMaterial->mainTexture = "textures/grass";
    return land;
}

GameObject& DistantLand::pond(Scene& scene, GameObject* parent, const std::string& name,
                              Vec3 centre, float width, float depth) {
    GameObject& water = scene.createObject(name, parent);
    water.transform().setLocalPosition(centre);
    water.transform().setLocalScale(Vec3{width, 0.02f, depth});
    auto& r = water.addComponent<MeshRenderer>();
    r.mesh = MeshKind::Cylinder;
    r.castShadows = false;
    r.sharedMaterial = std::make_shared<Material>(name, Color::white());
    r.sharedMaterial->mainTexture = "textures/pond";
    r.sharedMaterial->mainTextureScale = Vec2{width / 8.0f, depth / 8.0f};
    return water;
}

}  // namespace lv
