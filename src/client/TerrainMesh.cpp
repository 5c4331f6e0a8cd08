#include "client/TerrainMesh.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "content/scenery/DistantLand.h"

namespace lv {

namespace {

float hash(int x, int y, std::uint32_t seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
}

// Smooth value noise of one cell a metre, 0..1.
float noise(float x, float y, std::uint32_t seed) {
    const float x0 = std::floor(x), y0 = std::floor(y);
    const int ix = static_cast<int>(x0), iy = static_cast<int>(y0);
    float tx = x - x0, ty = y - y0;
    tx = tx * tx * (3.0f - 2.0f * tx);
    ty = ty * ty * (3.0f - 2.0f * ty);
    const float a = hash(ix, iy, seed), b = hash(ix + 1, iy, seed);
    const float c = hash(ix, iy + 1, seed), d = hash(ix + 1, iy + 1, seed);
    return (a + (b - a) * tx) * (1.0f - ty) + (c + (d - c) * tx) * ty;
}

float smoothstep(float a, float b, float x) {
    const float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// How far a point lies outside the flat rectangle, with its corners rounded.
float outside(float x, float z, float halfWidth, float halfDepth) {
    const float dx = std::max(std::fabs(x) - halfWidth, 0.0f);
    const float dz = std::max(std::fabs(z) - halfDepth, 0.0f);
    return std::sqrt(dx * dx + dz * dz);
}

// The vertex positions along one axis: every `flatStep` metres across the flat part, then
// close together where the hills begin and further apart towards the edge.
std::vector<float> axis(float half) {
    std::vector<float> side;  // from the flat part's edge outwards
    float at = half, step = 8.0f;
    while (at < TerrainMesh::reach) {
        at = std::min(at + step, TerrainMesh::reach);
        side.push_back(at);
        step = std::min(step * 1.18f, 140.0f);
    }
    std::vector<float> out;
    for (auto it = side.rbegin(); it != side.rend(); ++it) out.push_back(-*it);
    const float flatStep = 40.0f;
    const int inner = std::max(1, static_cast<int>(std::ceil(2.0f * half / flatStep)));
    for (int i = 0; i <= inner; ++i) {
        out.push_back(-half + 2.0f * half * static_cast<float>(i) / static_cast<float>(inner));
    }
    for (float s : side) out.push_back(s);
    return out;
}

}  // namespace

float TerrainMesh::height(float x, float z, float halfWidth, float halfDepth) {
    const float e = outside(x, z, halfWidth, halfDepth);
    if (e <= 0.0f) return 0.0f;
    // Broad swells, then smaller folds on them; they come in over the first sixty metres.
    const float swell = noise(x / 320.0f, z / 320.0f, 1) - 0.4f;
    const float fold = noise(x / 120.0f, z / 120.0f, 2) - 0.5f;
    const float knoll = noise(x / 50.0f, z / 50.0f, 3) - 0.5f;
    const float hills = 30.0f * swell + 10.0f * fold + 2.5f * knoll;
    // A rim rising towards the horizon, so the land closes the view all round.
    const float rim = 12.0f * smoothstep(40.0f, 300.0f, e) + 60.0f * smoothstep(300.0f, 1400.0f, e);
    return smoothstep(0.0f, 80.0f, e) * hills + rim;
}

MeshData TerrainMesh::make(float halfWidth, float halfDepth) {
    MeshData m;
    const std::vector<float> xs = axis(halfWidth), zs = axis(halfDepth);
    const std::size_t nx = xs.size(), nz = zs.size();
    m.vertices.reserve(nx * nz);
    auto h = [&](float x, float z) { return height(x, z, halfWidth, halfDepth); };
    for (float z : zs) {
        for (float x : xs) {
            const float y = h(x, z);
            const float d = 2.0f;
            Vec3 n{h(x - d, z) - h(x + d, z), 2.0f * d, h(x, z - d) - h(x, z + d)};
            n = n.normalized();
            MeshVertex v;
            v.position[0] = x;
            v.position[1] = y;
            v.position[2] = z;
            v.normal[0] = n.x;
            v.normal[1] = n.y;
            v.normal[2] = n.z;
            v.uv[0] = x / metresPerUv;
            v.uv[1] = z / metresPerUv;
            // On the hills: dark woods in patches, paler dry grass on the steeper slopes.
            const float e = outside(x, z, halfWidth, halfDepth);
            const float inHills = smoothstep(40.0f, 160.0f, e);
            const float wood = smoothstep(0.58f, 0.70f, noise(x / 140.0f, z / 140.0f, 7)) * inHills;
            const float dry = std::clamp((1.0f - n.y) * 6.0f, 0.0f, 1.0f) * inHills;
            float r = 1.0f + 0.10f * dry, g = 1.0f + 0.02f * dry, b = 1.0f - 0.05f * dry;
            r *= 1.0f - 0.55f * wood;
            g *= 1.0f - 0.40f * wood;
            b *= 1.0f - 0.45f * wood;
            v.color[0] = r;
            v.color[1] = g;
            v.color[2] = b;
            v.color[3] = 1.0f;
            m.vertices.push_back(v);
        }
    }
    m.indices.reserve((nx - 1) * (nz - 1) * 6);
    for (std::size_t j = 0; j + 1 < nz; ++j) {
        for (std::size_t i = 0; i + 1 < nx; ++i) {
            const auto at = [nx](std::size_t a, std::size_t b) {
                return static_cast<std::uint32_t>(b * nx + a);
            };
            // Counter-clockwise seen from above, as the plane primitive's quad.
            const std::uint32_t a = at(i, j + 1), b = at(i + 1, j + 1), c = at(i + 1, j),
                                d = at(i, j);
            m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
        }
    }
    float r2 = 0.0f;
    for (const MeshVertex& v : m.vertices) {
        r2 = std::max(r2, v.position[0] * v.position[0] + v.position[1] * v.position[1] +
                              v.position[2] * v.position[2]);
    }
    m.boundingRadius = std::sqrt(r2);
    return m;
}

bool TerrainMesh::build(std::string_view name, MeshData& out) {
    float w = 0.0f, d = 0.0f;
    if (!DistantLand::flatPart(name, w, d)) return false;
    out = make(w, d);
    return true;
}

}  // namespace lv
