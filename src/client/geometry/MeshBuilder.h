#pragma once

#include <vector>

#include "client/MeshData.h"
#include "engine/math/Mat4.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/render/Color.h"

namespace lv {

// Builds a model in code from parts: each part goes in with the builder's current placement and
// colour, so a machine is written as a list of shaped pieces. Every shape keeps the mesh rules
// (outward normals, (b - a) x (c - a) pointing out). Sizes are metres.
class MeshBuilder {
public:
    // How a part takes the material's tint: paint follows the machine's colour, fixed parts
    // (tyres, steel, glass, lamps) keep their own.
    enum class Tint { Paint, Fixed };

    // Placement of the parts that follow, and their colour.
    MeshBuilder& at(Vec3 position, Vec3 eulerDegrees = {}, Vec3 scale = Vec3::one());
    MeshBuilder& colour(Color c, Tint tint = Tint::Fixed);
    MeshBuilder& paint(Color c) { return colour(c, Tint::Paint); }

    // A box with its edges rounded by `bevel` metres (0: sharp).
    MeshBuilder& box(Vec3 centre, Vec3 size, float bevel = 0.0f);
    // A surface of revolution about y; the profile runs bottom to top as (radius, height). Ends
    // with a radius above zero are closed by flat caps when `capped`.
    MeshBuilder& lathe(const std::vector<Vec2>& profile, int slices, bool capped = true);
    // A closed 2D outline (x, y, counter-clockwise) swept along a path of points; the outline's
    // x follows `side`, its y the up direction. The ends are left open unless `capped`.
    MeshBuilder& extrude(const std::vector<Vec2>& outline, const std::vector<Vec3>& path,
                         Vec3 up = Vec3::up(), bool capped = true);
    // A round pipe of `radius` along a path.
    MeshBuilder& tube(const std::vector<Vec3>& path, float radius, int sides = 10);
    // A cylinder between two points.
    MeshBuilder& cylinder(Vec3 from, Vec3 to, float radius, int slices = 16, bool capped = true);
    // An ellipsoid of the given size (diameters).
    MeshBuilder& ellipsoid(Vec3 centre, Vec3 size, int slices = 16, int stacks = 10);
    // A cone standing on its base.
    MeshBuilder& cone(Vec3 base, float radius, float height, int slices = 16);
    // A tyre on the x axis: a rounded tread of `lugs` blocks around a rim of `rimColour`, turned
    // in `segments` steps (the rim in 5/7 as many). No lugs: a smooth tread of the same size, for
    // a wheel seen from afar.
    MeshBuilder& tyre(float radius, float width, int lugs, Color rimColour, int segments = 28);
    // A thin flat pane (glass, a sign) of `size` x, y with its face along z.
    MeshBuilder& panel(Vec3 centre, Vec2 size, float thickness = 0.03f);
    // A rotor or fan blade: a flat tapered wing from the centre along +x, `length` long.
    MeshBuilder& blade(float length, float rootChord, float tipChord, float pitchDegrees);

    // Every triangle its own face normal, for faceted stone and low trees.
    MeshBuilder& flatShade();
    // Darkens vertices low down and inside: a cheap baked ambient occlusion over the height
    // range [y0, y1].
    MeshBuilder& occludeBelow(float y0, float y1, float strength);

    MeshData finish();
    const MeshData& data() const { return mesh_; }

private:
    std::uint32_t add(Vec3 p, Vec3 n, Vec2 uv);
    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // Quad a-b-c-d counter-clockwise seen from outside.
    void quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    void boxFace(Vec3 centre, Vec3 half, float bevel, Vec3 n, Vec3 u, Vec3 v);

    MeshData mesh_;
    Mat4 place_;
    Mat4 normalPlace_;
    Color colour_ = Color::white();
    float tint_ = 0.0f;
};

}  // namespace lv
