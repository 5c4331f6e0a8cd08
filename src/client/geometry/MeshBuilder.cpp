/*
 * Turns calls for shapes into one indexed triangle mesh. A shape works out points, normals and
 * texture coordinates in its own space; add() carries them through the current placement and
 * stamps the colour, then triangle() settles the winding. Placement and colour are state that
 * lasts until changed, so a shape that needs its own frame or colour saves the old one and puts it
 * back. flatShade() and occludeBelow() rework the vertices gathered so far and must follow the
 * parts they are meant to affect. finish() measures the mesh, hands it over and leaves the builder
 * without geometry.
 */
#include "client/geometry/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lv {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Vectors no longer than 1e-8 give the fallback, since dividing by such a length would yield NaN
// or noise. The fallback is returned as it stands, so it has to be a unit vector already.
Vec3 normalised(Vec3 v, Vec3 fallback) {
    const float len = v.length();
    return len > 1e-8f ? v / len : fallback;
}

// Any vector at right angles to `d`.
Vec3 perpendicular(Vec3 d) {
    // A cross product with a nearly parallel vector shrinks towards zero, so once `d` (a unit
    // vector) leans to 0.9 or more along y, the right axis takes over from up.
    const Vec3 other = std::fabs(d.y) < 0.9f ? Vec3::up() : Vec3::right();
    return normalised(Vec3::cross(other, d), Vec3::right());
}

}  // namespace

MeshBuilder& MeshBuilder::at(Vec3 position, Vec3 eulerDegrees, Vec3 scale) {
    place_ = Mat4::trs(position, Quat::fromEuler(eulerDegrees), scale);
    // Normals need the inverse transpose to stay square to a surface under uneven scale: with a
    // scale of (2, 1, 1) the normal (1, 1, 0) must turn towards (0.5, 1, 0), not (2, 1, 0). The
    // scale may therefore have no zero component, as the matrix would have no inverse.
    normalPlace_ = place_.inverse().transposed();
    return *this;
}

MeshBuilder& MeshBuilder::colour(Color c, Tint tint) {
    colour_ = c;
    tint_ = tint == Tint::Paint ? 1.0f : 0.0f;
    return *this;
}

// Returns the index of the new vertex, which the shapes use to join up triangles. Position and
// normal are stored already placed, so a later at() does not move parts that are in the mesh.
std::uint32_t MeshBuilder::add(Vec3 p, Vec3 n, Vec2 uv) {
    const Vec3 wp = place_.transformPoint(p);
    const Vec3 wn = normalised(normalPlace_.transformDirection(n), Vec3::up());
    MeshVertex v{{wp.x, wp.y, wp.z}, {wn.x, wn.y, wn.z}, {uv.x, uv.y}};
    v.color[0] = colour_.r;
    v.color[1] = colour_.g;
    v.color[2] = colour_.b;
    // The fourth colour channel carries the tint share, 1 for paint and 0 for fixed parts, not an
    // opacity; the alpha of the colour is dropped.
    v.color[3] = tint_;
    mesh_.vertices.push_back(v);
    return static_cast<std::uint32_t>(mesh_.vertices.size() - 1);
}

void MeshBuilder::triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // Wound the way the vertex normals face, whatever order the shape listed them in: every
    // shape then keeps the mesh rule without working out its own winding.
    auto pos = [this](std::uint32_t i) {
        const float* p = mesh_.vertices[i].position;
        return Vec3{p[0], p[1], p[2]};
    };
    auto nrm = [this](std::uint32_t i) {
        const float* p = mesh_.vertices[i].normal;
        return Vec3{p[0], p[1], p[2]};
    };
    const Vec3 face = Vec3::cross(pos(b) - pos(a), pos(c) - pos(a));
    // The sum of the three normals stands for the outside. For corners (0,0,0), (1,0,0), (0,1,0)
    // the face vector is (0,0,1); with normals along -z the dot product is -3, so b and c change
    // places. It works on placed vertices, so mirrored scales come out right too. A triangle
    // without area gives 0 and keeps its order.
    if (Vec3::dot(face, nrm(a) + nrm(b) + nrm(c)) < 0.0f) std::swap(b, c);
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
}

// The corners must go round the edge in order, in either direction, because the split runs along
// the diagonal a-c. Each half has its winding judged separately.
void MeshBuilder::quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    triangle(a, b, c);
    triangle(a, c, d);
}

void MeshBuilder::boxFace(Vec3 centre, Vec3 half, float bevel, Vec3 n, Vec3 u, Vec3 v) {
    // The face as a grid on the box's surface; each grid point is pulled onto the rounded box:
    // the nearest point of the inner box (shrunk by the bevel) plus the bevel along the way out.
    const float hu = std::fabs(Vec3::dot(half, u)), hv = std::fabs(Vec3::dot(half, v));
    const float hn = std::fabs(Vec3::dot(half, n));
    // A sharp face needs just its four corners. A bevelled one takes six lines each way, crowded
    // near the edges where the surface curves: a half size of 1 with a bevel of 0.2 gives -1,
    // -0.94, -0.8, 0.8, 0.94 and 1, thus 36 vertices and 25 quads.
    std::vector<float> us{-hu, hu}, vs{-hv, hv};
    if (bevel > 0.0f) {
        auto steps = [bevel](float h) {
            return std::vector<float>{-h,        -h + 0.3f * bevel, -h + bevel,
                                      h - bevel, h - 0.3f * bevel,  h};
        };
        us = steps(hu);
        vs = steps(hv);
    }
    const Vec3 inner{std::max(0.0f, half.x - bevel), std::max(0.0f, half.y - bevel),
                     std::max(0.0f, half.z - bevel)};
    const auto base = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (std::size_t j = 0; j < vs.size(); ++j) {
        for (std::size_t i = 0; i < us.size(); ++i) {
            const Vec3 p = n * hn + u * us[i] + v * vs[j];
            const Vec3 q{std::clamp(p.x, -inner.x, inner.x), std::clamp(p.y, -inner.y, inner.y),
                         std::clamp(p.z, -inner.z, inner.z)};
            // Over the flat middle p - q is the bevel straight along n, so the point stays where
            // it was. At a corner of a box with half sizes 1 and bevel 0.2, q is (0.8, 0.8, 0.8)
            // and the point moves in from 1 to about 0.915 on each axis. Neighbouring faces
            // compute the same points along their common edge, so the rounding closes without
            // gaps.
            const Vec3 out = normalised(p - q, n);
            const Vec3 at = bevel > 0.0f ? q + out * bevel : p;
            add(centre + at, bevel > 0.0f ? out : n,
                {0.5f + Vec3::dot(at, u) * 0.5f, 0.5f + Vec3::dot(at, v) * 0.5f});
        }
    }
    const auto row = static_cast<std::uint32_t>(us.size());
    for (std::uint32_t j = 0; j + 1 < vs.size(); ++j) {
        for (std::uint32_t i = 0; i + 1 < row; ++i) {
            const std::uint32_t a = base + j * row + i;
            quad(a, a + 1, a + row + 1, a + row);
        }
    }
}

MeshBuilder& MeshBuilder::box(Vec3 centre, Vec3 size, float bevel) {
    const Vec3 half = size * 0.5f;
    // The bevel stays under the smallest half size so that the inner box keeps some thickness and
    // the grid lines stay in rising order: a slab 0.1 thick asked for a bevel of 0.1 gets 0.0475.
    // Sizes must not be negative, as std::clamp needs an upper bound no lower than 0.
    bevel = std::clamp(bevel, 0.0f, std::min({half.x, half.y, half.z}) * 0.95f);
    // Opposite faces share the same u and v, so their grids run the same way round as seen from
    // one side; triangle() is what turns each of them outwards.
    boxFace(centre, half, bevel, {1, 0, 0}, {0, 0, 1}, {0, 1, 0});
    boxFace(centre, half, bevel, {-1, 0, 0}, {0, 0, 1}, {0, 1, 0});
    boxFace(centre, half, bevel, {0, 1, 0}, {1, 0, 0}, {0, 0, 1});
    boxFace(centre, half, bevel, {0, -1, 0}, {1, 0, 0}, {0, 0, 1});
    boxFace(centre, half, bevel, {0, 0, 1}, {1, 0, 0}, {0, 1, 0});
    boxFace(centre, half, bevel, {0, 0, -1}, {1, 0, 0}, {0, 1, 0});
    return *this;
}

MeshBuilder& MeshBuilder::lathe(const std::vector<Vec2>& profile, int slices, bool capped) {
    // Too few points or slices to enclose anything: the call adds nothing and the chain goes on.
    if (profile.size() < 2 || slices < 3) return *this;
    const std::size_t n = profile.size();
    // The outward normal of each profile segment in the (radius, height) plane.
    std::vector<Vec2> segment(n - 1);
    for (std::size_t k = 0; k + 1 < n; ++k) {
        const float dr = profile[k + 1].x - profile[k].x, dy = profile[k + 1].y - profile[k].y;
        const float len = std::max(1e-6f, std::sqrt(dr * dr + dy * dy));
        // This is the segment's direction turned a quarter, which points outwards only when the
        // profile runs bottom to top: the wall from (1, 0) to (1, 2) gives (1, 0). Listed the
        // other way it gives (-1, 0), and the winding follows the normal inwards.
        segment[k] = {dy / len, -dr / len};
    }
    // Soft bends share a normal; creases keep each side's own.
    auto normalAt = [&](std::size_t k, std::size_t point) {
        const Vec2 own = segment[k];
        const std::size_t other = point == k ? k - 1 : k + 1;
        // The first and last points of the profile have no neighbouring segment. This return must
        // come before `segment[other]` is read, since k - 1 wraps round at k = 0.
        if ((point == k && k == 0) || (point == k + 1 && k + 1 == n - 1)) return own;
        const Vec2 o = segment[other];
        // The dot product of two unit normals falls below 0.75 at bends of more than about 41
        // degrees: a bend of 30 (0.87) is smoothed, one of 45 (0.71) stays sharp. Past this test
        // the sum of the normals cannot be near zero, so the division below holds.
        if (own.x * o.x + own.y * o.y < 0.75f) return own;
        const float len = std::sqrt((own.x + o.x) * (own.x + o.x) + (own.y + o.y) * (own.y + o.y));
        return Vec2{(own.x + o.x) / len, (own.y + o.y) / len};
    };
    // One vertex more than there are slices: the last lies on the first but carries u = 1 instead
    // of 0, so the texture does not run backwards across the seam.
    const auto ring = static_cast<std::uint32_t>(slices + 1);
    for (std::size_t k = 0; k + 1 < n; ++k) {
        // Each segment gets two rings of its own, even where it meets the next one, because a
        // crease needs two normals at the same point.
        const auto base = static_cast<std::uint32_t>(mesh_.vertices.size());
        for (std::size_t end = k; end <= k + 1; ++end) {
            const Vec2 nr = normalAt(k, end);
            for (int s = 0; s <= slices; ++s) {
                const float a = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(slices);
                const float c = std::cos(a), sn = std::sin(a);
                add({profile[end].x * c, profile[end].y, profile[end].x * sn},
                    {nr.x * c, nr.y, nr.x * sn},
                    {static_cast<float>(s) / static_cast<float>(slices),
                     static_cast<float>(end) / static_cast<float>(n - 1)});
            }
        }
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(slices); ++s) {
            quad(base + s, base + s + 1, base + ring + s + 1, base + ring + s);
        }
    }
    if (!capped) return *this;
    auto cap = [&](Vec2 p, float ny) {
        // A profile that ends on the axis is already closed there, so the tip of a cone gets no
        // disc.
        if (p.x < 1e-4f) return;
        // The cap has its own centre and rim vertices; sharing those of the wall would bend its
        // flat normal.
        const std::uint32_t centre = add({0, p.y, 0}, {0, ny, 0}, {0.5f, 0.5f});
        const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
        for (int s = 0; s <= slices; ++s) {
            const float a = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(slices);
            add({p.x * std::cos(a), p.y, p.x * std::sin(a)}, {0, ny, 0},
                {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
        }
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(slices); ++s) {
            triangle(centre, first + s, first + s + 1);
        }
    };
    cap(profile.front(), -1.0f);
    cap(profile.back(), 1.0f);
    return *this;
}

MeshBuilder& MeshBuilder::extrude(const std::vector<Vec2>& outline, const std::vector<Vec3>& path,
                                  Vec3 up, bool capped) {
    if (outline.size() < 3 || path.size() < 2) return *this;
    struct Frame {
        Vec3 at, side, up;
    };
    std::vector<Frame> frames;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec3 prev = path[i > 0 ? i - 1 : i], next = path[i + 1 < path.size() ? i + 1 : i];
        // The direction at an inner point runs from the point before to the point after, which
        // sets the section halfway into the bend; the ends use their single neighbour. The section
        // is not widened there, so a right-angled bend narrows the arm to about 0.71 of its width
        // at the corner.
        const Vec3 forward = normalised(next - prev, Vec3::forward());
        Vec3 side = Vec3::cross(up, forward);
        // A path running along `up` leaves no sideways direction in the cross product, so any
        // vector square to the path is taken instead.
        side = side.length() > 1e-5f ? side.normalized() : perpendicular(forward);
        frames.push_back({path[i], side, Vec3::cross(forward, side)});
    }
    const std::size_t m = outline.size();
    for (std::size_t e = 0; e < m; ++e) {
        const Vec2 a = outline[e], b = outline[(e + 1) % m];
        const float dx = b.x - a.x, dy = b.y - a.y;
        const float len = std::max(1e-6f, std::sqrt(dx * dx + dy * dy));
        // Points outwards only for a counter-clockwise outline: the edge from (1, 0) to (1, 1)
        // gives (1, 0). Each edge has its own pair of vertices per path point, which keeps the
        // corners of the outline sharp.
        const Vec2 n{dy / len, -dx / len};
        const auto base = static_cast<std::uint32_t>(mesh_.vertices.size());
        for (std::size_t i = 0; i < frames.size(); ++i) {
            const Frame& f = frames[i];
            const Vec3 normal = f.side * n.x + f.up * n.y;
            const float v = static_cast<float>(i);
            add(f.at + f.side * a.x + f.up * a.y, normal, {0, v});
            add(f.at + f.side * b.x + f.up * b.y, normal, {1, v});
        }
        for (std::uint32_t i = 0; i + 1 < frames.size(); ++i) {
            const std::uint32_t p = base + i * 2;
            quad(p, p + 1, p + 3, p + 2);
        }
    }
    if (!capped) return *this;
    // The cap is a fan round the mean of the outline's points. An inward bend is fine as long as
    // the whole outline can be seen from that mean; otherwise the triangles overlap or spill
    // outside.
    auto cap = [&](const Frame& f, Vec3 normal) {
        Vec2 mid{0, 0};
        for (const Vec2& p : outline) mid = mid + p;
        mid = mid * (1.0f / static_cast<float>(m));
        const std::uint32_t centre =
            add(f.at + f.side * mid.x + f.up * mid.y, normal, {0.5f, 0.5f});
        const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
        for (const Vec2& p : outline) add(f.at + f.side * p.x + f.up * p.y, normal, {p.x, p.y});
        for (std::uint32_t e = 0; e < m; ++e) {
            triangle(centre, first + e, first + static_cast<std::uint32_t>((e + 1) % m));
        }
    };
    const Vec3 startDir = normalised(path[1] - path[0], Vec3::forward());
    const Vec3 endDir = normalised(path.back() - path[path.size() - 2], Vec3::forward());
    cap(frames.front(), startDir * -1.0f);
    cap(frames.back(), endDir);
    return *this;
}

MeshBuilder& MeshBuilder::tube(const std::vector<Vec3>& path, float radius, int sides) {
    if (path.size() < 2 || sides < 3) return *this;
    const auto ring = static_cast<std::uint32_t>(sides + 1);
    const auto base = static_cast<std::uint32_t>(mesh_.vertices.size());
    // Only the starting direction is chosen freely; each later ring derives its side vector from
    // the ring before, so the points must be handled in order. Both ends of the pipe stay open.
    Vec3 side = perpendicular(normalised(path[1] - path[0], Vec3::forward()));
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec3 prev = path[i > 0 ? i - 1 : i], next = path[i + 1 < path.size() ? i + 1 : i];
        const Vec3 forward = normalised(next - prev, Vec3::forward());
        // Carry the side vector along the bends so the tube does not twist.
        side = normalised(side - forward * Vec3::dot(side, forward), perpendicular(forward));
        const Vec3 up = Vec3::cross(forward, side);
        for (int s = 0; s <= sides; ++s) {
            const float a = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(sides);
            const Vec3 n = side * std::cos(a) + up * std::sin(a);
            add(path[i] + n * radius, n,
                {static_cast<float>(s) / static_cast<float>(sides), static_cast<float>(i)});
        }
    }
    for (std::uint32_t i = 0; i + 1 < path.size(); ++i) {
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(sides); ++s) {
            const std::uint32_t a = base + i * ring + s;
            quad(a, a + 1, a + ring + 1, a + ring);
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::cylinder(Vec3 from, Vec3 to, float radius, int slices, bool capped) {
    const Vec3 axis = to - from;
    const float length = axis.length();
    // Without a length there is no direction to divide out, so coinciding ends add nothing.
    if (length < 1e-6f) return *this;
    // A lathe about y, turned onto the axis by a temporary placement.
    const Mat4 saved = place_, savedNormal = normalPlace_;
    const Vec3 dir = axis / length;
    const Quat turn = Quat::fromToRotation(Vec3::up(), dir);
    // The local frame is multiplied on the right of the saved one, so `from` and `to` are still
    // read in the placement set by at(). The lathe's height 0 lands on `from` and its height
    // `length` on `to`.
    place_ = saved * Mat4::trs(from, turn, Vec3::one());
    normalPlace_ = place_.inverse().transposed();
    lathe({{radius, 0.0f}, {radius, length}}, slices, capped);
    place_ = saved;
    normalPlace_ = savedNormal;
    return *this;
}

// Needs at least 3 slices and 2 stacks to enclose a volume. The rows run from the lower pole to
// the upper one, and each pole is a full row of vertices at one spot, so that every slice keeps
// its own u.
MeshBuilder& MeshBuilder::ellipsoid(Vec3 centre, Vec3 size, int slices, int stacks) {
    const Vec3 r = size * 0.5f;
    const auto ring = static_cast<std::uint32_t>(slices + 1);
    const auto base = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (int k = 0; k <= stacks; ++k) {
        const float phi = -kPi / 2 + kPi * static_cast<float>(k) / static_cast<float>(stacks);
        for (int s = 0; s <= slices; ++s) {
            const float a = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(slices);
            const Vec3 unit{std::cos(phi) * std::cos(a), std::sin(phi),
                            std::cos(phi) * std::sin(a)};
            const Vec3 p{unit.x * r.x, unit.y * r.y, unit.z * r.z};
            const Vec3 n =
                normalised(Vec3{unit.x / std::max(r.x, 1e-4f), unit.y / std::max(r.y, 1e-4f),
                                unit.z / std::max(r.z, 1e-4f)},
                           unit);
            add(centre + p, n,
                {static_cast<float>(s) / static_cast<float>(slices),
                 static_cast<float>(k) / static_cast<float>(stacks)});
        }
    }
    for (std::uint32_t k = 0; k < static_cast<std::uint32_t>(stacks); ++k) {
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(slices); ++s) {
            const std::uint32_t a = base + k * ring + s;
            // The poles' triangles are slivers; the winding fix-up needs some area to judge.
            if (k == 0) {
                triangle(a + 1, a + ring + 1, a + ring);
            } else if (k + 1 == static_cast<std::uint32_t>(stacks)) {
                triangle(a, a + 1, a + ring);
            } else {
                quad(a, a + 1, a + ring + 1, a + ring);
            }
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::cone(Vec3 base, float radius, float height, int slices) {
    const Mat4 saved = place_, savedNormal = normalPlace_;
    place_ = saved * Mat4::translation(base);
    normalPlace_ = place_.inverse().transposed();
    // Capping closes only the base, as the top of the profile has a radius of 0. The slope's
    // normal is (height, radius) scaled to unit length.
    lathe({{radius, 0.0f}, {0.0f, height}}, slices, true);
    place_ = saved;
    normalPlace_ = savedNormal;
    return *this;
}

MeshBuilder& MeshBuilder::tyre(float radius, float width, int lugs, Color rimColour, int segments) {
    const Mat4 saved = place_, savedNormal = normalPlace_;
    const Color rubber = colour_;
    const float tint = tint_;
    // Built about y, then laid on the x axis.
    place_ = saved * Mat4::rotation(Quat::fromEuler(0, 0, 90));
    normalPlace_ = place_.inverse().transposed();
    // With lugs the drum shrinks to 0.93 of the radius to leave room for the blocks. A radius of
    // 0.5 gives a body of 0.465 and, with the extra 0.01, lugs 0.045 deep.
    const float h = width * 0.5f, body = radius * (lugs > 0 ? 0.93f : 0.97f), rim = radius * 0.62f;
    // Multiplying before dividing matters in whole numbers: 28 segments give 140 / 7 = 20, while 5
    // / 7 alone would be 0.
    const int rimSegments = std::max(6, segments * 5 / 7);
    lathe({{rim, -h * 0.9f},
           {body * 0.97f, -h},
           {body, -h * 0.8f},
           {body, h * 0.8f},
           {body * 0.97f, h},
           {rim, h * 0.9f}},
          segments, false);
    // Tread lugs in a chevron: two staggered rows of blocks round the tread.
    const float lugDepth = radius - body + 0.01f;
    for (int i = 0; i < lugs; ++i) {
        for (int side = 0; side < 2; ++side) {
            // The second row is set half a step on: 12 lugs put the first row at 0, 30, 60 degrees
            // and the second at 15, 45, 75. With no lugs the loop does not run, so nothing is
            // divided by zero.
            const float a = 360.0f * (static_cast<float>(i) + 0.5f * static_cast<float>(side)) /
                            static_cast<float>(lugs);
            const float rad = a * kPi / 180.0f;
            const float y = (side == 0 ? -1.0f : 1.0f) * h * 0.42f;
            // Starts from `saved` each time, since building on place_ would pile each lug's turn
            // onto the last. The centre at 0.45 of the depth sinks the block's inner face 0.05 of
            // the depth into the tread, so it does not float.
            const Mat4 lug =
                saved * Mat4::rotation(Quat::fromEuler(0, 0, 90)) *
                Mat4::trs({std::cos(rad) * (body + lugDepth * 0.45f), y,
                           std::sin(rad) * (body + lugDepth * 0.45f)},
                          Quat::fromEuler(side == 0 ? 25.0f : -25.0f, -a, 0), Vec3::one());
            place_ = lug;
            normalPlace_ = place_.inverse().transposed();
            box({}, {lugDepth, h * 0.85f, radius * 0.16f}, lugDepth * 0.25f);
        }
    }
    // The rim: a dished wheel with a hub, in its own colour.
    place_ = saved * Mat4::rotation(Quat::fromEuler(0, 0, 90));
    normalPlace_ = place_.inverse().transposed();
    colour(rimColour, Tint::Fixed);
    lathe({{rim * 1.01f, -h * 0.85f},
           {rim * 0.8f, -h * 0.55f},
           {rim * 0.35f, -h * 0.5f},
           {rim * 0.3f, -h * 0.8f},
           {0.0f, -h * 0.8f}},
          rimSegments, false);
    lathe({{0.0f, h * 0.7f}, {rim * 0.8f, h * 0.7f}, {rim * 1.01f, h * 0.85f}}, rimSegments, false);
    // colour() replaced both the colour and the tint, so both go back for the caller's next part.
    colour_ = rubber;
    tint_ = tint;
    place_ = saved;
    normalPlace_ = savedNormal;
    return *this;
}

MeshBuilder& MeshBuilder::panel(Vec3 centre, Vec2 size, float thickness) {
    // Without a bevel this is 24 vertices, four to a face, so the edges stay hard.
    return box(centre, {size.x, size.y, thickness}, 0.0f);
}

MeshBuilder& MeshBuilder::blade(float length, float rootChord, float tipChord, float pitchDegrees) {
    const float t = 0.012f;
    const float pitch = pitchDegrees * kPi / 180.0f;
    const float c = std::cos(pitch), s = std::sin(pitch);
    // A cross-section across the chord (z) and thickness (y), turned by the pitch about x.
    auto point = [&](float x, float chord, float across, float up) {
        const float z = across * chord * 0.5f, y = up * t;
        // A positive pitch lifts the +z edge: a chord of 0.2 at 30 degrees puts that edge 0.05
        // above the middle line.
        return Vec3{x, y * c + z * s, -y * s + z * c};
    };
    const Vec3 top = Vec3{0, c, -s}, bottom = top * -1.0f;
    for (const Vec3& face : {top, bottom}) {
        // The sign of the normal's y tells the upper skin from the lower one, which holds for
        // pitches between -90 and 90 degrees. The two skins lie 24 mm apart, with no strip closing
        // the edges.
        const float up = face.y > 0 ? 1.0f : -1.0f;
        const std::uint32_t a = add(point(0.02f, rootChord, -1, up), face, {0, 0});
        const std::uint32_t b = add(point(length, tipChord, -1, up), face, {1, 0});
        const std::uint32_t d = add(point(length, tipChord, 1, up), face, {1, 1});
        const std::uint32_t e = add(point(0.02f, rootChord, 1, up), face, {0, 1});
        quad(a, b, d, e);
    }
    return *this;
}

// Vertices shared between triangles cannot hold several normals, so each triangle gets three
// copies that keep their colour and texture coordinates. The normal comes from the corner order,
// relying on the winding triangle() has set. Parts added afterwards keep their smooth normals.
MeshBuilder& MeshBuilder::flatShade() {
    MeshData flat;
    flat.vertices.reserve(mesh_.indices.size());
    for (std::size_t i = 0; i + 2 < mesh_.indices.size(); i += 3) {
        MeshVertex v[3] = {mesh_.vertices[mesh_.indices[i]], mesh_.vertices[mesh_.indices[i + 1]],
                           mesh_.vertices[mesh_.indices[i + 2]]};
        const Vec3 a{v[0].position[0], v[0].position[1], v[0].position[2]};
        const Vec3 b{v[1].position[0], v[1].position[1], v[1].position[2]};
        const Vec3 c{v[2].position[0], v[2].position[1], v[2].position[2]};
        const Vec3 n = Vec3::cross(b - a, c - a);
        // Triangles without area, such as those at a lathe's tip, have no direction to normalise
        // and are dropped.
        if (n.length() < 1e-10f) continue;
        const Vec3 u = n.normalized();
        for (MeshVertex& x : v) {
            x.normal[0] = u.x;
            x.normal[1] = u.y;
            x.normal[2] = u.z;
            flat.indices.push_back(static_cast<std::uint32_t>(flat.vertices.size()));
            flat.vertices.push_back(x);
        }
    }
    mesh_ = std::move(flat);
    return *this;
}

MeshBuilder& MeshBuilder::occludeBelow(float y0, float y1, float strength) {
    for (MeshVertex& v : mesh_.vertices) {
        const float t = std::clamp((v.position[1] - y0) / std::max(y1 - y0, 1e-4f), 0.0f, 1.0f);
        // A smooth step from 1 - strength at y0 and below up to 1 at y1: a strength of 0.4 gives
        // 0.6 at the foot and 0.8 halfway. A second call multiplies with the first.
        const float f = 1.0f - strength * (1.0f - t * t * (3.0f - 2.0f * t));
        // Only the three colours are darkened; the fourth channel holds the tint share and must
        // stay as it is.
        for (int i = 0; i < 3; ++i) v.color[i] *= f;
    }
    return *this;
}

MeshData MeshBuilder::finish() {
    float r2 = 0.0f;
    for (const MeshVertex& v : mesh_.vertices) {
        r2 = std::max(r2, v.position[0] * v.position[0] + v.position[1] * v.position[1] +
                              v.position[2] * v.position[2]);
    }
    // The radius is measured from the model's origin, not from the middle of its vertices, so a
    // part placed far off enlarges it. An empty mesh gives 0.
    mesh_.boundingRadius = std::sqrt(r2);
    MeshData out = std::move(mesh_);
    // A moved-from mesh has no state to count on, so it is replaced before the builder is used
    // again. Placement is reset as well, but the colour and tint last set stay.
    mesh_ = MeshData{};
    place_ = Mat4{};
    normalPlace_ = Mat4{};
    return out;
}

}  // namespace lv
