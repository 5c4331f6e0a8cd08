/*
 * Builds scenery that is only looked at: land running out to the hills, and a pond with its banks
 * and plants. The land's size travels inside its mesh name, which hills writes through modelName
 * and flatPart reads back, so those two must agree on the prefix and on the "x" between the
 * numbers. A pond is several objects side by side under one parent; moving the returned water
 * alone leaves its banks and plants behind.
 */
#include "content/scenery/DistantLand.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace lv {

namespace {

float scatter(int i) {
    const float s = std::sin(static_cast<float>(i) * 12.9898f + 78.233f) * 43758.5453f;
    return s - std::floor(s);
}

GameObject& piece(Scene& scene, GameObject* parent, const char* mesh, Vec3 at, Vec3 scale,
                  float yaw, const std::shared_ptr<Material>& material) {
    GameObject& o = scene.createObject(mesh, parent);
    o.transform().setLocalPosition(at);
    o.transform().setLocalEulerAngles(Vec3{0, yaw, 0});
    o.transform().setLocalScale(scale);
    auto& r = o.addComponent<MeshRenderer>();
    r.meshName = mesh;
    r.castShadows = false;
    // The material is shared, not copied: recolouring one reed recolours the banks, reeds and pads
    // of that pond.
    r.sharedMaterial = material;
    return o;
}

bool readSize(std::string_view text, float& value) {
    const char* end = text.data() + text.size();
    const auto [p, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be a number from 1 to 1000: "100" passes, "100m" and "" fail. A number
    // out of range has already been written to value by then, so callers must not use it after
    // false.
    return ec == std::errc() && p == end && std::isfinite(value) && value >= 1.0f &&
           value <= 1000.0f;
}

}  // namespace

// Rounds to whole metres: 120.4 by 80 gives "land.hills/120x80".
std::string DistantLand::modelName(float halfWidth, float halfDepth) {
    return std::string(prefix) + std::to_string(std::lround(halfWidth)) + "x" +
           std::to_string(std::lround(halfDepth));
}

bool DistantLand::flatPart(std::string_view meshName, float& halfWidth, float& halfDepth) {
    if (meshName.substr(0, prefix.size()) != prefix) return false;
    const std::string_view sizes = meshName.substr(prefix.size());
    const std::size_t by = sizes.find('x');
    // One bad size discards both, so "land.hills/200x" gives 100 by 100, not 200 by 100.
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
                              Vec3 centre, float width, float depth, Color tint) {
    // The water is a squashed unit cylinder (its top 0.02 m over `centre`) in the middle of
    // banks made for a pond ten metres across, which rise a little above the meadow so the
    // water reads as lying in a hollow even seen flat from afar.
    GameObject& water = scene.createObject(name, parent);
    water.transform().setLocalPosition(centre);
    water.transform().setLocalScale(Vec3{width, 0.02f, depth});
    auto& r = water.addComponent<MeshRenderer>();
    r.mesh = MeshKind::Cylinder;
    r.castShadows = false;
    r.sharedMaterial = std::make_shared<Material>(name, tint);
    r.sharedMaterial->mainTexture = "textures/pond";
    // One repeat of the texture covers eight metres: a pond of 24 by 16 gets 3 by 2.
    r.sharedMaterial->mainTextureScale = Vec2{width / 8.0f, depth / 8.0f};

    const Vec3 ground{centre.x, centre.y - 0.05f, centre.z};
    const auto plain = std::make_shared<Material>(name + "Banks", Color::white());
    piece(scene, parent, "pond.bank", ground, Vec3{width / 10.0f, 1.0f, depth / 10.0f}, 0.0f,
          plain);
    // Reeds in clumps round the edge, thicker at the ends, with gaps where the bank is open.
    const float perimeter = 1.6f * (width + depth);
    // A pond of 20 by 10 has a perimeter of about 48, giving 19 slots.
    const int slots = static_cast<int>(std::clamp(perimeter / 2.5f, 8.0f, 48.0f));
    for (int i = 0; i < slots; ++i) {
        if (scatter(i + 40) < 0.3f) continue;
        // The shift is at most 0.6 of a slot, so neighbouring clumps never change places.
        const float a =
            (static_cast<float>(i) + 0.6f * scatter(i)) * 6.2831853f / static_cast<float>(slots);
        // The water ends at 0.5 of the width, so reeds at 0.47 to 0.52 stand on both sides of its
        // edge.
        const float out = 0.47f + 0.05f * scatter(i + 20);
        piece(scene, parent, "reeds",
              ground + Vec3{std::cos(a) * width * out, 0, std::sin(a) * depth * out},
              Vec3::one() * (0.8f + 0.5f * scatter(i + 30)), 57.0f * static_cast<float>(i), plain);
    }
    // Lily pads in the shallows towards one end.
    for (int i = 0; i < 3; ++i) {
        const float a = 2.2f + 0.7f * static_cast<float>(i);
        piece(scene, parent, "lilypads",
              Vec3{centre.x + std::cos(a) * width * 0.3f, centre.y - 0.05f,
                   centre.z + std::sin(a) * depth * 0.3f},
              Vec3::one(), 90.0f * static_cast<float>(i), plain);
    }
    return water;
}

}  // namespace lv
