/*
 * Generates the unit shapes as indexed triangles centred on the origin, with normals and texture
 * coordinates. Round shapes are described as a profile from bottom to top, which is swept around
 * the y axis; flat caps are added separately with their own vertices. Each shape appends its
 * vertices and indices to a fresh mesh and measures the bounding radius last. Front faces are
 * counter-clockwise throughout, so the order of corners matters as much as their positions.
 */
#include "client/MeshData.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lv {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

void vertex(MeshData& m, float px, float py, float pz, float nx, float ny, float nz, float u,
            float v) {
    m.vertices.push_back({{px, py, pz}, {nx, ny, nz}, {u, v}});
}

// Adds the two triangles of a quad a-b-c-d given counter-clockwise from the front.
void quadIndices(MeshData& m, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
}

// Takes the farthest vertex from the origin, comparing squares so that one root is enough. It must
// run after the last vertex is added. A box with corners at 0.5 gets sqrt(0.75), about 0.866.
void finish(MeshData& m) {
    float r2 = 0.0f;
    for (const auto& v : m.vertices) {
        r2 = std::max(r2, v.position[0] * v.position[0] + v.position[1] * v.position[1] +
                              v.position[2] * v.position[2]);
    }
    m.boundingRadius = std::sqrt(r2);
}

// A surface of revolution about y from a profile of (radius, height, normal r, normal y)
// points; rings share no vertices across profile corners, so creases stay sharp.
struct ProfilePoint {
    // The normal (nr, ny) is passed on without normalising, so it must already have unit length; v
    // is the texture coordinate along the profile.
    float r, y, nr, ny, v;
};

// Places one ring of vertices per profile point and joins neighbouring rings with quads. A ring
// between two bands is shared by both, so shading runs smoothly across it; a sharp edge needs
// separate vertices, as the caps from disc have.
void lathe(MeshData& m, const std::vector<ProfilePoint>& profile, int slices) {
    const auto base = static_cast<std::uint32_t>(m.vertices.size());
    // The first and last vertices of a ring coincide in space but carry u = 0 and u = 1. Sharing
    // one would squeeze the whole texture backwards into the last slice.
    const auto ring = static_cast<std::uint32_t>(slices + 1);
    for (const auto& p : profile) {
        for (int s = 0; s <= slices; ++s) {
            const float a = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(slices);
            const float c = std::cos(a), sn = std::sin(a);
            vertex(m, p.r * c, p.y, p.r * sn, p.nr * c, p.ny, p.nr * sn,
                   static_cast<float>(s) / static_cast<float>(slices), p.v);
        }
    }
    // Stopping one short of the last ring leaves nothing to join for a profile of fewer than two
    // points; comparing k + 1 also avoids wrapping below zero when it is empty.
    for (std::size_t k = 0; k + 1 < profile.size(); ++k) {
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(slices); ++s) {
            const std::uint32_t lo = base + static_cast<std::uint32_t>(k) * ring + s;
            const std::uint32_t hi = lo + ring;
            // Profile runs bottom to top, angle runs from +x towards +z: this order faces out.
            quadIndices(m, lo, hi, hi + 1, lo + 1);
        }
    }
}

void disc(MeshData& m, float y, float radius, bool up, int slices) {
    const auto centre = static_cast<std::uint32_t>(m.vertices.size());
    const float ny = up ? 1.0f : -1.0f;
    vertex(m, 0, y, 0, 0, ny, 0, 0.5f, 0.5f);
    for (int s = 0; s <= slices; ++s) {
        const float a = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(slices);
        const float c = std::cos(a), sn = std::sin(a);
        vertex(m, radius * c, y, radius * sn, 0, ny, 0, 0.5f + 0.5f * c, 0.5f + 0.5f * sn);
    }
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(slices); ++s) {
        const std::uint32_t a = centre + 1 + s, b = a + 1;
        // Angles run from +x towards +z, which is clockwise seen from above, so the upward disc
        // takes its rim vertices in reverse.
        if (up) {
            m.indices.insert(m.indices.end(), {centre, b, a});
        } else {
            m.indices.insert(m.indices.end(), {centre, a, b});
        }
    }
}

}  // namespace

MeshData MeshData::build(MeshKind kind) {
    switch (kind) {
        case MeshKind::Box:
            return box();
        case MeshKind::Cylinder:
            return cylinder();
        case MeshKind::Sphere:
            return sphere();
        case MeshKind::Plane:
            return plane();
        case MeshKind::Cone:
            return cone();
        case MeshKind::Capsule:
            return capsule();
        case MeshKind::None:
            break;
    }
    // MeshKind::None, or a value outside the enum, ends here with an empty mesh.
    return {};
}

MeshData MeshData::box() {
    MeshData m;
    // Each face: its normal and two axes (u, v) with u x v = normal, so corners listed as
    // -u-v, +u-v, +u+v, -u+v run counter-clockwise seen from outside.
    struct Face {
        float n[3], u[3], v[3];
    };
    const Face faces[] = {
        {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
    };
    for (const auto& f : faces) {
        const auto base = static_cast<std::uint32_t>(m.vertices.size());
        const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (const auto& c : corners) {
            float p[3];
            // Half the sum of the normal and the signed axes is a corner of the unit cube: on the
            // +x face, corner (-1, -1) gives (0.5, -0.5, 0.5).
            for (int i = 0; i < 3; ++i) p[i] = 0.5f * (f.n[i] + c[0] * f.u[i] + c[1] * f.v[i]);
            vertex(m, p[0], p[1], p[2], f.n[0], f.n[1], f.n[2], 0.5f + 0.5f * c[0],
                   0.5f + 0.5f * c[1]);
        }
        quadIndices(m, base, base + 1, base + 2, base + 3);
    }
    finish(m);
    return m;
}

MeshData MeshData::plane() {
    MeshData m;
    vertex(m, -0.5f, 0, 0.5f, 0, 1, 0, 0, 1);
    vertex(m, 0.5f, 0, 0.5f, 0, 1, 0, 1, 1);
    vertex(m, 0.5f, 0, -0.5f, 0, 1, 0, 1, 0);
    vertex(m, -0.5f, 0, -0.5f, 0, 1, 0, 0, 0);
    quadIndices(m, 0, 1, 2, 3);
    finish(m);
    return m;
}

// The profile is a half circle from the south pole to the north, its normal being the position
// direction. At the poles the ring shrinks to a point, so one triangle of each quad there has no
// area.
MeshData MeshData::sphere(int slices, int stacks) {
    MeshData m;
    std::vector<ProfilePoint> profile;
    for (int k = 0; k <= stacks; ++k) {
        const float phi = -kPi / 2 + kPi * static_cast<float>(k) / static_cast<float>(stacks);
        const float c = std::cos(phi), s = std::sin(phi);
        profile.push_back(
            {0.5f * c, 0.5f * s, c, s, static_cast<float>(k) / static_cast<float>(stacks)});
    }
    lathe(m, profile, slices);
    finish(m);
    return m;
}

MeshData MeshData::cylinder(int slices) {
    MeshData m;
    // Two points make the wall, from y = -1 to 1 with level normals: the height is 2 and the
    // radius 0.5.
    lathe(m, {{0.5f, -1, 1, 0, 0}, {0.5f, 1, 1, 0, 1}}, slices);
    disc(m, 1, 0.5f, true, slices);
    disc(m, -1, 0.5f, false, slices);
    finish(m);
    return m;
}

MeshData MeshData::cone(int slices) {
    // The wall runs by (-0.5, 2) in radius and height, and its dot product with (2, 0.5) is zero.
    // The tip is a full ring of coincident vertices, letting each slice keep its own normal there.
    MeshData m;
    // Slant normal of a cone of radius 0.5 over height 2: (2, 0.5) normalised.
    const float len = std::sqrt(4.0f + 0.25f);
    const float nr = 2.0f / len, ny = 0.5f / len;
    lathe(m, {{0.5f, -1, nr, ny, 0}, {0.0f, 1, nr, ny, 1}}, slices);
    disc(m, -1, 0.5f, false, slices);
    finish(m);
    return m;
}

// Joins two half-sphere profiles whose centres lie at y = -0.5 and 0.5, for a total height of 2.
// stacksPerCap must be at least 1, as the angles divide by it.
MeshData MeshData::capsule(int slices, int stacksPerCap) {
    MeshData m;
    std::vector<ProfilePoint> profile;
    for (int k = 0; k <= stacksPerCap; ++k) {
        const float phi =
            -kPi / 2 + (kPi / 2) * static_cast<float>(k) / static_cast<float>(stacksPerCap);
        profile.push_back({0.5f * std::cos(phi), -0.5f + 0.5f * std::sin(phi), std::cos(phi),
                           std::sin(phi),
                           0.25f * static_cast<float>(k) / static_cast<float>(stacksPerCap)});
    }
    // Starts again at the equator instead of skipping it: the lower cap's last ring at y = -0.5
    // and this first one at y = 0.5 bound the straight wall, which takes v from 0.25 to 0.75.
    for (int k = 0; k <= stacksPerCap; ++k) {
        const float phi = (kPi / 2) * static_cast<float>(k) / static_cast<float>(stacksPerCap);
        profile.push_back(
            {0.5f * std::cos(phi), 0.5f + 0.5f * std::sin(phi), std::cos(phi), std::sin(phi),
             0.75f + 0.25f * static_cast<float>(k) / static_cast<float>(stacksPerCap)});
    }
    lathe(m, profile, slices);
    finish(m);
    return m;
}

MeshData MeshData::quad() {
    MeshData m;
    vertex(m, -0.5f, -0.5f, 0, 0, 0, -1, 0, 0);
    vertex(m, 0.5f, -0.5f, 0, 0, 0, -1, 1, 0);
    vertex(m, 0.5f, 0.5f, 0, 0, 0, -1, 1, 1);
    vertex(m, -0.5f, 0.5f, 0, 0, 0, -1, 0, 1);
    // The corners were added counter-clockwise as seen from +z, so they are taken in reverse to
    // face -z, matching the normals.
    quadIndices(m, 0, 3, 2, 1);
    finish(m);
    return m;
}

}  // namespace lv
