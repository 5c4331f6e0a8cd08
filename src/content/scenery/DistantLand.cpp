#include "content/scenery/DistantLand.h"

#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace lv {

std::string DistantLand::modelName(float halfWidth, float halfDepth) {
    return "land.hills/" + std::to_string(std::lround(halfWidth)) + "x" +
           std::to_string(std::lround(halfDepth));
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
