/*
 * Sets out scenery models as child objects of one parent, singly or in rows, belts, scatters,
 * strips and rectangles. Each layout helper turns its points into positions, yaws and scales, and
 * ends in the per-axis put, which creates the object and gives it a mesh name and a material from
 * the kit's colour cache. Variation comes from hashing positions rather than from a running
 * generator, so the order of calls does not change what is placed, but moving a point does.
 */
#include "content/level/dressing/DressingKit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace lv {

namespace {

constexpr float kDegrees = 57.2957795f;

// A fixed pseudo-random number in [0, 1) from a spot: the same pick on every visit.
float hashed(float x, float z, int salt) {
    const float s =
        std::sin(x * 12.9898f + z * 78.233f + static_cast<float>(salt) * 37.719f) * 43758.5453f;
    return s - std::floor(s);
}

// Yaw 0 faces +z and 90 faces +x, hence x before z in atan2; height differences are ignored.
float yawAlong(Vec3 span) {
    return std::atan2(span.x, span.z) * kDegrees;
}

}  // namespace

// Both references are kept, so the scene and the parent must outlive the kit.
DressingKit::DressingKit(Scene& scene, GameObject& parent) : scene_(scene), parent_(parent) {}

// Linear search on exact colour equality. The result is shared, so altering it recolours every
// object placed in that colour through this kit.
std::shared_ptr<Material> DressingKit::material(Color colour) {
    for (const auto& [c, m] : materials_) {
        if (c == colour) return m;
    }
    auto m = std::make_shared<Material>("Dressing", colour);
    materials_.emplace_back(colour, m);
    return m;
}

GameObject& DressingKit::put(const std::string& mesh, Vec3 at, Color colour, float yaw,
                             float scale) {
    return put(mesh, at, colour, yaw, Vec3{scale, scale, scale});
}

GameObject& DressingKit::put(const std::string& mesh, Vec3 at, Color colour, float yaw,
                             Vec3 scale) {
    GameObject& o = scene_.createObject(mesh, &parent_);
    // Local to the parent: moving the parent shifts the whole layout without changing the hashed
    // picks.
    o.transform().setLocalPosition(at);
    o.transform().setLocalEulerAngles({0, yaw, 0});
    o.transform().setLocalScale(scale);
    auto& r = o.addComponent<MeshRenderer>();
    r.meshName = mesh;
    r.sharedMaterial = material(colour);
    return o;
}

void DressingKit::line(const std::string& mesh, Vec3 from, Vec3 to, float spacing, Color colour,
                       float scale) {
    const Vec3 span = to - from;
    // Counts gaps, not copies: 56 long at spacing 6 gives 9 gaps, so 10 copies about 6.2 apart. A
    // line shorter than the spacing still gets both ends.
    const int count = std::max(1, static_cast<int>(span.length() / spacing));
    const float yaw = yawAlong(span);
    for (int i = 0; i <= count; ++i) {
        put(mesh, from + span * (static_cast<float>(i) / static_cast<float>(count)), colour, yaw,
            scale);
    }
}

void DressingKit::trees(Vec3 from, Vec3 to, float spacing, const std::vector<Species>& mix,
                        float height) {
    if (mix.empty()) return;
    const Vec3 span = to - from;
    const int count = std::max(1, static_cast<int>(span.length() / spacing));
    // Horizontal and square to the line; the floor of 1 avoids dividing by zero when both ends
    // coincide.
    const Vec3 across = Vec3{span.z, 0, -span.x} * (1.0f / std::max(span.length(), 1.0f));
    for (int i = 0; i <= count; ++i) {
        Vec3 at = from + span * (static_cast<float>(i) / static_cast<float>(count));
        // Both picks use the spot on the line, before the sideways shift of up to 0.4 of the
        // spacing; height and yaw hash the shifted spot.
        const float h1 = hashed(at.x, at.z, 1), h2 = hashed(at.x, at.z, 2);
        at = at + across * ((h1 - 0.5f) * spacing * 0.8f);
        // The remainder keeps the index in range even if the product rounds up to the size.
        const Species& s =
            mix[static_cast<std::size_t>(h2 * static_cast<float>(mix.size())) % mix.size()];
        const float tall = height * (0.75f + 0.5f * hashed(at.x, at.z, 3));
        put(s.mesh, at, s.crown, 360.0f * hashed(at.x, at.z, 4), tall / s.modelHeight);
    }
}

void DressingKit::scatter(const std::string& mesh, Vec3 centre, float radius, int count,
                          Color colour, float scale) {
    for (int i = 0; i < count; ++i) {
        const float a = static_cast<float>(i) * 2.39996f;  // the golden angle
        // The square root spreads copies evenly over the disc instead of crowding the centre. With
        // radius 11 and 12 copies, distances run from about 2.2 to 10.8.
        const float r =
            radius * std::sqrt((static_cast<float>(i) + 0.5f) / static_cast<float>(count));
        const Vec3 at = centre + Vec3{std::cos(a) * r, 0, std::sin(a) * r};
        put(mesh, at, colour, 360.0f * hashed(at.x, at.z, 5),
            scale * (0.7f + 0.6f * hashed(at.x, at.z, 6)));
    }
}

void DressingKit::lay(const std::string& mesh, Vec3 from, Vec3 to, float pieceLength,
                      float widthScale, Color colour) {
    const Vec3 span = to - from;
    const float length = span.length();
    if (length < 0.1f) return;
    const int pieces = std::max(1, static_cast<int>(std::round(length / pieceLength)));
    // A length of 56 with ten-long pieces rounds to 6 pieces, each scaled to 0.93 so they meet
    // without gaps or overlap.
    const float stretch = length / (pieceLength * static_cast<float>(pieces));
    const float yaw = yawAlong(span);
    for (int i = 0; i < pieces; ++i) {
        // Pieces are placed by their middles, hence the half step.
        const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(pieces);
        put(mesh, from + span * t, colour, yaw, Vec3{widthScale, 1, stretch});
    }
}

void DressingKit::track(Vec3 from, Vec3 to, Color dirt) {
    lay("track.dirt", from, to, 10.0f, 1.0f, dirt);
}

void DressingKit::road(Vec3 from, Vec3 to, float width) {
    lay("road.segment", from, to, 10.0f, width / 6.0f, Color::white());
}

void DressingKit::houses(Vec3 from, Vec3 to, float spacing, float setback,
                         const std::vector<Color>& walls) {
    if (walls.empty()) return;
    const Vec3 span = to - from;
    const int count = std::max(1, static_cast<int>(span.length() / spacing));
    const Vec3 dir = span * (1.0f / std::max(span.length(), 1.0f));
    const Vec3 side{dir.z, 0, -dir.x};  // to the right of the line
    // Each house faces back across to the line.
    const float yaw = yawAlong(side * (setback > 0.0f ? -1.0f : 1.0f));
    for (int i = 0; i <= count; ++i) {
        const Vec3 at =
            from + span * (static_cast<float>(i) / static_cast<float>(count)) + side * setback;
        const bool town = hashed(at.x, at.z, 7) > 0.5f;
        put(town ? "house.town" : "house.cottage", at,
            walls[static_cast<std::size_t>(i) % walls.size()], yaw);
    }
}

void DressingKit::paddock(Vec3 centre, float width, float depth) {
    const Color wood{0.55f, 0.42f, 0.28f, 1};
    const float hx = width / 2, hz = depth / 2;
    const Vec3 corners[] = {centre + Vec3{-hx, 0, -hz}, centre + Vec3{hx, 0, -hz},
                            centre + Vec3{hx, 0, hz}, centre + Vec3{-hx, 0, hz}};
    for (int i = 0; i < 4; ++i) {
        const Vec3 a = corners[i], b = corners[(i + 1) % 4];
        const Vec3 span = b - a;
        const int sections = std::max(1, static_cast<int>(std::round(span.length() / 3.0f)));
        const float stretch = span.length() / (3.0f * static_cast<float>(sections));
        for (int s = 0; s < sections; ++s) {
            // Unlike the pieces in lay, each section is placed by its starting end, so a side's
            // last section stops where the next side begins.
            put("fence.section", a + span * (static_cast<float>(s) / static_cast<float>(sections)),
                wood, yawAlong(span), Vec3{1, 1, stretch});
        }
    }
}

}  // namespace lv
