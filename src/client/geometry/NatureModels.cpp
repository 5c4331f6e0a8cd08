// Trees, bushes, rocks, crops and animals. Foliage and hides are painted: the scene's material
// gives each tree or cow its colour, so one model serves a green summer and a red autumn.
#include <cmath>

#include "client/geometry/MeshBuilder.h"
#include "client/geometry/ModelCatalog.h"
#include "client/geometry/ModelPalette.h"
#include "client/geometry/ModelRecipe.h"

namespace lv::models {

namespace {

// Used for the farmer's hat alone; the hay bale below is painted, so its colour comes from the
// scene instead.
constexpr Color kStraw{0.90f, 0.78f, 0.42f, 1};

// Splits the height into 42% trunk and 58% crown: at 8 m that gives 3.36 and 4.64. The bark runs
// half a metre past the split so that it ends among the leaves.
void broadleaf(MeshBuilder& b, float height) {
    const float trunk = height * 0.42f;
    b.colour(kBark).lathe({{0.28f, 0}, {0.2f, trunk * 0.5f}, {0.14f, trunk + 0.5f}}, 8);
    b.colour(kBark).tube({{0, trunk * 0.8f, 0}, {0.6f, trunk + 0.6f, 0.2f}}, 0.08f, 5);
    const float d = height * 0.58f;
    // Clump 0 is the big one on the axis. The others step round by 2.1 radians, close to a third
    // of a turn, so clump 4 (8.4 radians) points almost the same way as clump 1 and differs from
    // it in height and shade.
    for (int i = 0; i < 6; ++i) {
        const float a = static_cast<float>(i) * 2.1f;
        const float r = i == 0 ? 0.0f : d * 0.3f;
        const Vec3 at{std::cos(a) * r, trunk + d * (0.4f + 0.25f * scatter(i)), std::sin(a) * r};
        b.paint(shade(0.8f + 0.25f * scatter(i + 7)));
        b.ellipsoid(at, Vec3{d, d * 0.8f, d} * (i == 0 ? 0.85f : 0.6f), 8, 6);
    }
}

// The trunk stops at 30% of the height, inside the lowest cone, which hides its open top.
void conifer(MeshBuilder& b, float height) {
    b.colour(kBark).lathe({{0.22f, 0}, {0.12f, height * 0.3f}}, 6);
    for (int i = 0; i < 4; ++i) {
        const float f = static_cast<float>(i) / 4.0f;
        b.paint(shade(0.85f + 0.1f * static_cast<float>(i % 2)));
        // Cones narrow as they climb but overlap heavily. At height 10 their bases stand at 1.8,
        // 2.3, 2.8 and 3.3 and their radii shrink from 2.8 to 1.15, so each shows as a skirt under
        // the next.
        b.cone({0, height * (0.18f + 0.2f * f), 0},
               height * (0.28f - 0.055f * static_cast<float>(i)), height * (0.42f - 0.05f * f), 9);
    }
}

void birch(MeshBuilder& b, float height) {
    b.colour(Color{0.9f, 0.9f, 0.86f, 1}).lathe({{0.16f, 0}, {0.1f, height * 0.75f}}, 7);
    b.colour(shade(0.15f));
    for (int i = 0; i < 5; ++i) {
        const float y = 0.6f + static_cast<float>(i) * height * 0.12f;
        b.box({0.15f - 0.02f * static_cast<float>(i), y, 0}, {0.05f, 0.05f, 0.1f});
    }
    for (int i = 0; i < 4; ++i) {
        const float a = static_cast<float>(i) * 1.7f;
        b.paint(shade(0.95f + 0.15f * scatter(i + 3)));
        // Each clump turns 1.7 radians and rises 9% of the height, which winds the crown up round
        // the trunk rather than stacking it.
        b.ellipsoid({std::cos(a) * 0.5f, height * (0.62f + 0.09f * static_cast<float>(i)),
                     std::sin(a) * 0.5f},
                    {height * 0.32f, height * 0.42f, height * 0.32f}, 8, 6);
    }
}

void poplar(MeshBuilder& b, float height) {
    b.colour(kBark).lathe({{0.2f, 0}, {0.12f, height * 0.3f}}, 6);
    // The crown spans 0.58 ± 0.4 of the height. At 12 m that is 2.16 to 11.76, so the trunk's end
    // at 3.6 lies within it.
    b.paint(shade(1.0f))
        .ellipsoid({0, height * 0.58f, 0}, {height * 0.22f, height * 0.8f, height * 0.22f}, 10, 8);
}

void bush(MeshBuilder& b) {
    for (int i = 0; i < 4; ++i) {
        const float a = static_cast<float>(i) * 1.9f;
        b.paint(shade(0.8f + 0.2f * scatter(i)));
        // A centre at 0.45 with a height of 0.9 makes each clump just touch the ground.
        b.ellipsoid({std::cos(a) * 0.4f, 0.45f, std::sin(a) * 0.4f}, {1.1f, 0.9f, 1.1f}, 7, 5);
    }
}

void rock(MeshBuilder& b) {
    // Half the height is 0.4 but the centre is at 0.25, so 0.15 of the stone lies below ground and
    // no gap shows on a slight slope.
    b.paint(shade(1.0f)).ellipsoid({0, 0.25f, 0}, {1.4f, 0.8f, 1.1f}, 7, 4);
    b.paint(shade(0.85f)).ellipsoid({0.45f, 0.15f, 0.3f}, {0.7f, 0.5f, 0.6f}, 6, 3);
    b.flatShade();
}

void hayBale(MeshBuilder& b) {
    // A round bale lying on its side, axis along x, 1.6 across.
    b.paint(shade(1.0f)).cylinder({-0.6f, 0.8f, 0}, {0.6f, 0.8f, 0}, 0.8f, 18);
    b.paint(shade(0.85f));
    for (float x : {-0.61f, 0.61f}) {
        // Lathe profiles turn about y, so the 90 degrees about z lay this ring against the bale's
        // end. It sits at 0.61, a centimetre beyond the cylinder's 0.6, to keep the two surfaces
        // from coinciding.
        b.at({x, 0.8f, 0}, {0, 0, 90}).lathe({{0.5f, 0}, {0.2f, 0.005f}}, 14, false);
        b.at({});
    }
}

void cow(MeshBuilder& b) {
    // Body along z, head forward; painted hide, pale muzzle and dark hooves.
    b.paint(shade(1.0f)).ellipsoid({0, 1.05f, 0}, {0.85f, 0.85f, 1.9f}, 12, 8);
    b.paint(shade(1.0f)).ellipsoid({0, 1.2f, 1.0f}, {0.45f, 0.55f, 0.7f}, 10, 6);
    b.paint(shade(1.0f)).ellipsoid({0, 1.3f, 1.25f}, {0.4f, 0.45f, 0.55f}, 10, 6);
    b.colour(Color{0.85f, 0.7f, 0.65f, 1})
        .ellipsoid({0, 1.15f, 1.52f}, {0.32f, 0.26f, 0.22f}, 8, 5);
    b.colour(Color{0.9f, 0.88f, 0.8f, 1});
    for (float x : {-0.16f, 0.16f}) b.cone({x, 1.52f, 1.25f}, 0.035f, 0.14f, 5);
    b.paint(shade(0.9f));
    for (float x : {-0.25f, 0.25f})
        b.ellipsoid({x * 1.2f, 1.45f, 1.2f}, {0.2f, 0.08f, 0.12f}, 6, 4);
    // The low bit of i picks the side and i < 2 picks the front pair: leg 0 is at x -0.24, z 0.62
    // and leg 3 at x 0.24, z -0.62.
    for (int i = 0; i < 4; ++i) {
        const float x = i % 2 == 0 ? -0.24f : 0.24f;
        const float z = i < 2 ? 0.62f : -0.62f;
        b.at({x, 0, z});
        b.paint(shade(0.95f)).lathe({{0.1f, 0.08f}, {0.09f, 0.4f}, {0.13f, 0.75f}}, 7);
        // The hoof fills 0 to 0.08, exactly where the leg's profile begins. It uses colour, not
        // paint, so it stays dark on any hide.
        b.colour(shade(0.12f)).lathe({{0.1f, 0.0f}, {0.1f, 0.08f}}, 7);
        b.at({});
    }
    b.paint(shade(0.9f)).tube({{0, 1.35f, -0.92f}, {0, 1.0f, -1.05f}, {0, 0.6f, -1.05f}}, 0.03f, 5);
    b.colour(Color{0.95f, 0.75f, 0.75f, 1})
        .ellipsoid({0, 0.62f, -0.35f}, {0.3f, 0.18f, 0.3f}, 6, 4);
}

// Modelled around the middle of the body, not standing on y = 0 like the cow, so a placed bird's
// position is its centre.
void bird(MeshBuilder& b) {
    b.paint(shade(1.0f)).ellipsoid({0, 0, 0}, {0.22f, 0.2f, 0.55f}, 8, 6);
    b.paint(shade(1.0f)).ellipsoid({0, 0.05f, 0.28f}, {0.15f, 0.15f, 0.16f}, 6, 4);
    // Turning 90 degrees about x points the cone along z. The head ends at 0.28 + 0.08 = 0.36,
    // which is where the beak starts.
    b.colour(Color{0.9f, 0.7f, 0.1f, 1}).at({0, 0.05f, 0.36f}, {90, 0, 0}).cone({}, 0.03f, 0.1f, 4);
    b.at({});
    // Swept wings, a little raised.
    b.paint(shade(0.85f));
    b.at({0.05f, 0.03f, 0.02f}, {0, 15, 12}).blade(0.7f, 0.28f, 0.1f, 0.0f);
    // The yaw of 165 is 180 - 15, sending the same blade out on the other side with matching
    // sweep; change both wings together.
    b.at({-0.05f, 0.03f, 0.02f}, {0, 165, -12}).blade(0.7f, 0.28f, 0.1f, 0.0f);
    b.at({});
    b.paint(shade(0.8f)).at({0, 0, -0.3f}, {0, 90, 0}).blade(0.22f, 0.16f, 0.22f, 0.0f);
    b.at({});
}

// A square of ripe wheat 1 m across: stalks leaning a little, each with its ear. The crop is
// laid as many of these. The coarse one, for the middle distance, has the same stalks with ears
// of six faces instead of sixteen.
void wheat(MeshBuilder& b, bool ripe, bool coarse = false) {
    const int perSide = 6;
    // The square is cut into 6 by 6 cells with one stalk in each: i = 8 is column 2, row 1, whose
    // corner is x -0.167, z -0.333. The different offsets passed to scatter keep position, height
    // and lean from varying in step.
    for (int i = 0; i < perSide * perSide; ++i) {
        const float x = -0.5f + (static_cast<float>(i % perSide) + scatter(i) * 0.8f) / perSide;
        const float z =
            -0.5f + (static_cast<float>(i / perSide) + scatter(i + 91) * 0.8f) / perSide;
        const float h = 1.0f + 0.25f * scatter(i + 17);
        const Vec3 top{x + (scatter(i + 5) - 0.5f) * 0.12f, h, z + (scatter(i + 9) - 0.5f) * 0.12f};
        // Ripeness changes the two colours and nothing else, so young and ripe crops share their
        // geometry.
        b.paint(ripe ? Color{0.82f, 0.7f, 0.36f, 1} : Color{0.45f, 0.62f, 0.25f, 1});
        b.tube({{x, 0, z}, top}, 0.012f, 3);
        b.paint(ripe ? Color{0.95f, 0.8f, 0.42f, 1} : Color{0.55f, 0.72f, 0.3f, 1});
        if (coarse) {
            // Three sides in two bands give 3 + 3 = 6 triangles; four sides in three bands give 4
            // + 8 + 4 = 16. The coarse ear is a little wider to make up for its thinner outline.
            // Both are centred 0.07 above the tip with a half height of 0.08, so they overlap the
            // stalk by a centimetre.
            b.ellipsoid(top + Vec3{0, 0.07f, 0}, {0.05f, 0.16f, 0.05f}, 3, 2);
        } else {
            b.ellipsoid(top + Vec3{0, 0.07f, 0}, {0.04f, 0.16f, 0.04f}, 4, 3);
        }
    }
    b.occludeBelow(0.0f, 0.9f, 0.55f);
}

// Uses the cell layout of wheat, but with 8 by 8 upright stalks and no ears. One colour serves
// them all, so it is set once before the loop.
void stubble(MeshBuilder& b) {
    const int perSide = 8;
    b.paint(Color{0.78f, 0.68f, 0.38f, 1});
    for (int i = 0; i < perSide * perSide; ++i) {
        const float x = -0.5f + (static_cast<float>(i % perSide) + scatter(i) * 0.8f) / perSide;
        const float z =
            -0.5f + (static_cast<float>(i / perSide) + scatter(i + 31) * 0.8f) / perSide;
        b.tube({{x, 0, z}, {x, 0.1f + 0.06f * scatter(i + 3), z}}, 0.012f, 3);
    }
}

void grassTuft(MeshBuilder& b) {
    for (int i = 0; i < 7; ++i) {
        const float a = static_cast<float>(i) * 2.4f;
        b.paint(shade(0.8f + 0.3f * scatter(i)));
        // The 57.3 turns radians into the degrees that at() takes. A step of 2.4 radians is about
        // 137.5 degrees, the golden angle, so the seven blades spread without lining up.
        b.at({0, 0, 0}, {70.0f + 15.0f * scatter(i + 4), a * 57.3f, 0});
        b.blade(0.35f + 0.15f * scatter(i + 2), 0.06f, 0.01f, 0.0f);
    }
    b.at({});
}

void sunflower(MeshBuilder& b) {
    b.colour(Color{0.3f, 0.55f, 0.2f, 1})
        .tube({{0, 0, 0}, {0.05f, 1.1f, 0}, {0.0f, 1.9f, 0.1f}}, 0.04f, 5);
    b.colour(Color{0.3f, 0.55f, 0.2f, 1});
    b.at({0, 0.9f, 0}, {0, 30, 20}).blade(0.3f, 0.18f, 0.05f, 0.0f);
    // The yaw is 180 degrees from the lower leaf's, putting the two on opposite sides of the stem.
    b.at({0, 1.3f, 0}, {0, 210, 20}).blade(0.3f, 0.18f, 0.05f, 0.0f);
    b.at({0, 1.95f, 0.14f}, {-70, 0, 0});
    b.colour(Color{0.98f, 0.8f, 0.1f, 1}).lathe({{0.0f, -0.02f}, {0.32f, 0.0f}, {0.0f, 0.02f}}, 14);
    // The seed disc rises to 0.06 while the petals reach only 0.02, so it stands clear of them.
    // Both profiles start and end at radius 0, which closes the shapes.
    b.colour(Color{0.35f, 0.2f, 0.08f, 1}).lathe({{0.0f, 0.0f}, {0.15f, 0.03f}, {0.0f, 0.06f}}, 12);
    b.at({});
}

void pumpkin(MeshBuilder& b) {
    b.paint(shade(1.0f));
    for (int i = 0; i < 6; ++i) {
        const float a = static_cast<float>(i) * kPi / 3.0f;
        b.ellipsoid({std::cos(a) * 0.15f, 0.35f, std::sin(a) * 0.15f}, {0.5f, 0.65f, 0.5f}, 10, 6);
    }
    // On the axis the six ribs dip to about 0.61, so a stem starting at 0.6 is rooted in the
    // flesh.
    b.colour(Color{0.3f, 0.4f, 0.15f, 1}).cylinder({0, 0.6f, 0}, {0.02f, 0.78f, 0}, 0.04f, 5);
}

// A round log the size of the primitive cylinder (1 across, 2 long on y), so a log or trunk
// sized by its object's scale keeps its size: ridged bark and pale cut ends with rings.
void unitLog(MeshBuilder& b) {
    std::vector<Vec2> bark;
    // Even rings have radius 0.5 and odd ones 0.48. Ring 0 and ring 8 are both even, so the bark
    // meets the rim of the cut ends; an odd last index would leave a step there.
    for (int i = 0; i <= 8; ++i) {
        const float y = -1.0f + 0.25f * static_cast<float>(i);
        bark.push_back({i % 2 ? 0.48f : 0.5f, y});
    }
    b.colour(kBark).lathe(bark, 12, false);
    for (float y : {-1.0f, 1.0f}) {
        b.colour(Color{0.85f, 0.7f, 0.46f, 1});
        // Points go upward in y at both ends, as in the bark, so the lower cap starts at the axis
        // and the upper one at the rim. Reversing either list would turn its faces inward. The
        // vector type is spelled out because a conditional cannot choose between bare braced
        // lists.
        b.lathe(y > 0 ? std::vector<Vec2>{{0.5f, y}, {0.3f, y + 0.002f}, {0.0f, y + 0.004f}}
                      : std::vector<Vec2>{{0.0f, y - 0.004f}, {0.3f, y - 0.002f}, {0.5f, y}},
                12, false);
        b.colour(Color{0.7f, 0.52f, 0.32f, 1});
        // The darker ring floats about half a millimetre above the cut face, which is at 0.0025
        // where the ring is at 0.003, so the two do not flicker.
        b.lathe(y > 0 ? std::vector<Vec2>{{0.22f, y + 0.003f}, {0.18f, y + 0.0035f}}
                      : std::vector<Vec2>{{0.18f, y - 0.0035f}, {0.22f, y - 0.003f}},
                12, false);
    }
}

// A leafy crown the size of the primitive sphere (1 across): clumps inside it.
void unitCrown(MeshBuilder& b) {
    b.paint(shade(0.9f)).ellipsoid({0, 0, 0}, {0.8f, 0.75f, 0.8f}, 10, 7);
    // Seven steps of 0.9 radians come to 6.3, nearly one full turn, so the clumps form an even
    // ring. They reach 0.27 + 0.21 = 0.48 from the axis, just inside the sphere's 0.5.
    for (int i = 0; i < 7; ++i) {
        const float a = static_cast<float>(i) * 0.9f;
        const float y = -0.15f + 0.3f * scatter(i + 2);
        b.paint(shade(0.8f + 0.3f * scatter(i)));
        b.ellipsoid({std::cos(a) * 0.27f, y, std::sin(a) * 0.27f}, {0.42f, 0.38f, 0.42f}, 7, 5);
    }
}

void farmer(MeshBuilder& b) {
    // A farmer in overalls, 1.8 m, facing +z: boots, legs, body, arms, head and a straw hat.
    const Color skin{0.9f, 0.7f, 0.55f, 1};
    b.colour(shade(0.15f));
    for (float x : {-0.12f, 0.12f}) b.box({x, 0.06f, 0.04f}, {0.14f, 0.12f, 0.28f}, 0.04f);
    b.paint(shade(1.0f));
    for (float x : {-0.12f, 0.12f}) b.box({x, 0.5f, 0}, {0.17f, 0.8f, 0.2f}, 0.06f);
    b.paint(shade(1.0f)).box({0, 1.15f, 0}, {0.44f, 0.6f, 0.26f}, 0.1f);
    // The shirt is slightly larger than the painted body box in width and depth, so it covers the
    // chest instead of sharing its faces.
    b.colour(Color{0.8f, 0.2f, 0.15f, 1}).box({0, 1.32f, 0}, {0.46f, 0.3f, 0.27f}, 0.1f);
    for (float x : {-0.29f, 0.29f}) {
        b.colour(Color{0.8f, 0.2f, 0.15f, 1})
            .tube({{x, 1.42f, 0}, {x * 1.1f, 1.05f, 0.05f}}, 0.065f, 6);
        // The x * 1.1 repeats the end point of the sleeve above; move both or the hand comes off
        // the arm.
        b.colour(skin).ellipsoid({x * 1.1f, 0.98f, 0.05f}, {0.1f, 0.12f, 0.1f}, 6, 4);
    }
    b.colour(skin).ellipsoid({0, 1.62f, 0}, {0.24f, 0.27f, 0.24f}, 10, 7);
    // The head tops out at 1.755, inside the hat's crown, which goes up to 1.86.
    b.colour(kStraw).lathe({{0.0f, 1.7f},
                            {0.34f, 1.71f},
                            {0.33f, 1.73f},
                            {0.15f, 1.74f},
                            {0.13f, 1.85f},
                            {0.0f, 1.86f}},
                           14);
}

void cloud(MeshBuilder& b) {
    // A heap of soft puffs, flat below, about 20 m across.
    for (int i = 0; i < 7; ++i) {
        const float a = static_cast<float>(i) * 0.9f;
        // The first puff stays in the middle and the rest ring it. Scaling z by 0.6 below makes
        // the heap longer along x.
        const float r = i == 0 ? 0.0f : 6.0f + 2.0f * scatter(i);
        b.colour(shade(0.95f + 0.05f * scatter(i + 3)));
        b.ellipsoid({std::cos(a) * r, 1.0f * scatter(i + 5), std::sin(a) * r * 0.6f},
                    Vec3{12, 6, 9} * (i == 0 ? 1.2f : 0.7f + 0.3f * scatter(i + 1)), 10, 6);
    }
}

// Maps the names that callers ask for to their builders. Captureless lambdas fix the extra
// arguments, so a tree's height is chosen here and not in its function.
constexpr ModelRecipe kNature[] = {
    {"tree.broadleaf", [](MeshBuilder& b) { broadleaf(b, 8.0f); }},
    {"tree.conifer", [](MeshBuilder& b) { conifer(b, 10.0f); }},
    {"tree.birch", [](MeshBuilder& b) { birch(b, 9.0f); }},
    {"tree.poplar", [](MeshBuilder& b) { poplar(b, 12.0f); }},
    {"bush", bush},
    {"rock", rock},
    {"haybale", hayBale},
    {"cow", cow},
    {"bird", bird},
    {"crop.wheat", [](MeshBuilder& b) { wheat(b, true); }},
    {"crop.young", [](MeshBuilder& b) { wheat(b, false); }},
    {"crop.stubble", stubble},
    {"grass.tuft", grassTuft},
    {"sunflower", sunflower},
    {"pumpkin", pumpkin},
    {"log.unit", unitLog},
    {"crown.unit", unitCrown},
    {"farmer", farmer},
    {"cloud", cloud},
};

// Holds only the crops, under the same keys as in kNature, so one name gives the fine or the
// coarse mesh depending on which function is asked.
constexpr ModelRecipe kNatureCoarser[] = {
    {"crop.wheat", [](MeshBuilder& b) { wheat(b, true, true); }},
    {"crop.young", [](MeshBuilder& b) { wheat(b, false, true); }},
};

}  // namespace

bool nature(std::string_view name, MeshData& out) {
    return buildFrom(kNature, name, out);
}

bool natureCoarser(std::string_view name, MeshData& out) {
    return buildFrom(kNatureCoarser, name, out);
}

// Lists kNature alone; the coarser table adds no names of its own, and a key added only there
// would not be listed.
void natureNames(std::vector<std::string>& out) {
    namesOf(kNature, out);
}

}  // namespace lv::models
