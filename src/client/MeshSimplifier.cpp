/*
 * Makes coarser copies of a mesh on the CPU, either by merging nearby vertices or by replacing the
 * whole shape with an open-bottomed box. clustered() gives each vertex a 64-bit key from its grid
 * cell and the lean of its normal, averages the vertices that share a key, then rewrites the
 * triangles through a table from old to new indices. standIn() reads only the vertices, for
 * extents, mean height and mean colour. Both leave the input untouched and end by measuring the
 * bounding radius of what they made.
 */
#include "client/MeshSimplifier.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace lv {

namespace {

// Which of the six axis directions a normal leans to most: 0..5.
int leaning(const float n[3]) {
    // Ties go to x before y and y before z, so equal normals get equal answers. (0.6, -0.8, 0)
    // gives 3, and a zero normal gives 0.
    const float ax = std::fabs(n[0]), ay = std::fabs(n[1]), az = std::fabs(n[2]);
    if (ax >= ay && ax >= az) return n[0] >= 0.0f ? 0 : 1;
    if (ay >= az) return n[1] >= 0.0f ? 2 : 3;
    return n[2] >= 0.0f ? 4 : 5;
}

std::uint64_t clusterKey(const MeshVertex& v, float cell) {
    auto q = [cell](float x) {
        return static_cast<std::uint64_t>(static_cast<std::int64_t>(std::floor(x / cell)) +
                                          (1 << 19)) &
               0xFFFFF;
    };
    return (q(v.position[0]) << 43) | (q(v.position[1]) << 23) | (q(v.position[2]) << 3) |
           static_cast<std::uint64_t>(leaning(v.normal));
}

void finishBounds(MeshData& m) {
    float r2 = 0.0f;
    for (const MeshVertex& v : m.vertices) {
        r2 = std::max(r2, v.position[0] * v.position[0] + v.position[1] * v.position[1] +
                              v.position[2] * v.position[2]);
    }
    m.boundingRadius = std::sqrt(r2);
}

}  // namespace

MeshData MeshSimplifier::clustered(const MeshData& mesh, float cell) {
    MeshData out;
    // A cell of zero or less would break the division in clusterKey(), so the mesh comes back as
    // an unchanged copy.
    if (cell <= 0.0f || mesh.vertices.empty()) return mesh;
    struct Sum {
        double p[3] = {}, n[3] = {}, c[4] = {};
        float uv[2] = {};
        int count = 0;
    };
    // `index` takes a key to its place in `sums`, and `remap` takes an old vertex to that same
    // place. Clusters are numbered in the order they are first met, so the output does not depend
    // on the hash map's own order.
    std::unordered_map<std::uint64_t, std::uint32_t> index;
    std::vector<Sum> sums;
    std::vector<std::uint32_t> remap(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const MeshVertex& v = mesh.vertices[i];
        // The number offered is the next free place in `sums`; it is stored only for a new key,
        // and then `sums` must grow by one to stay in step.
        auto [it, fresh] =
            index.emplace(clusterKey(v, cell), static_cast<std::uint32_t>(sums.size()));
        // Texture coordinates come from the cluster's first vertex and are not averaged, as a mean
        // across a texture seam could land anywhere on the image.
        if (fresh) {
            sums.emplace_back();
            sums.back().uv[0] = v.uv[0];
            sums.back().uv[1] = v.uv[1];
        }
        Sum& s = sums[it->second];
        for (int k = 0; k < 3; ++k) {
            s.p[k] += v.position[k];
            s.n[k] += v.normal[k];
        }
        for (int k = 0; k < 4; ++k) s.c[k] += v.color[k];
        ++s.count;
        remap[i] = it->second;
    }
    out.vertices.reserve(sums.size());
    for (const Sum& s : sums) {
        MeshVertex v;
        // A cluster is made together with its first vertex, so the count is at least 1.
        const double inv = 1.0 / s.count;
        const double len = std::sqrt(s.n[0] * s.n[0] + s.n[1] * s.n[1] + s.n[2] * s.n[2]);
        for (int k = 0; k < 3; ++k) {
            v.position[k] = static_cast<float>(s.p[k] * inv);
            // Normals in a cluster share their main axis and sign, so they do not cancel out;
            // straight up is for normals that were about zero to begin with.
            v.normal[k] = len > 1e-9 ? static_cast<float>(s.n[k] / len) : (k == 1 ? 1.0f : 0.0f);
        }
        for (int k = 0; k < 4; ++k) v.color[k] = static_cast<float>(s.c[k] * inv);
        v.uv[0] = s.uv[0];
        v.uv[1] = s.uv[1];
        out.vertices.push_back(v);
    }
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const std::uint32_t a = remap[mesh.indices[t]], b = remap[mesh.indices[t + 1]],
                            c = remap[mesh.indices[t + 2]];
        // A triangle with two corners in one cluster has no area left. The others keep their
        // corner order, and with it their winding.
        if (a == b || b == c || a == c) continue;
        out.indices.insert(out.indices.end(), {a, b, c});
    }
    finishBounds(out);
    return out;
}

MeshData MeshSimplifier::standIn(const MeshData& mesh) {
    MeshData out;
    if (mesh.vertices.empty()) return out;
    float lo[3], hi[3];
    // Starting from a real vertex, not from zero, keeps the origin out of the box when the mesh
    // lies away from it.
    for (int k = 0; k < 3; ++k) lo[k] = hi[k] = mesh.vertices.front().position[k];
    for (const MeshVertex& v : mesh.vertices) {
        for (int k = 0; k < 3; ++k) {
            lo[k] = std::min(lo[k], v.position[k]);
            hi[k] = std::max(hi[k], v.position[k]);
        }
    }
    const float middle = (lo[1] + hi[1]) * 0.5f;
    // The colour of every vertex: from afar the gaps between the ears show the stalks and the
    // shade under them, darker than the ears alone.
    double c[4] = {}, top = 0.0;
    for (const MeshVertex& v : mesh.vertices) {
        for (int k = 0; k < 4; ++k) c[k] += v.color[k];
    }
    int n = 0;
    for (const MeshVertex& v : mesh.vertices) {
        // The highest vertex is never below the middle, so `n` is at least 1 for the division
        // below. With heights 0, 0.6, 0.8 and 1.0 the middle is 0.5 and the top becomes 0.8.
        if (v.position[1] < middle) continue;
        top += v.position[1];
        ++n;
    }
    // The top where the upper half's surface is on average: ears and leaves stand at many
    // heights, and the tallest would make the block look taller than the crop.
    hi[1] = static_cast<float>(top / n);
    // And a little darker still: the block's faces are flat and lit whole, where the plants'
    // sides and the spaces between them are partly in their own shade.
    const double all = static_cast<double>(mesh.vertices.size());
    // Only the rgb is darkened, so a mean of 0.5 becomes 0.4; the fourth value is a tint share,
    // not a brightness, and stays the plain mean.
    const float colour[4] = {static_cast<float>(c[0] * 0.8 / all),
                             static_cast<float>(c[1] * 0.8 / all),
                             static_cast<float>(c[2] * 0.8 / all), static_cast<float>(c[3] / all)};
    // Five faces, each a quad counter-clockwise seen from outside: top, then the four sides.
    struct Face {
        float n[3];
        float corners[4][3];
    };
    const Face faces[5] = {
        {{0, 1, 0},
         {{lo[0], hi[1], lo[2]},
          {lo[0], hi[1], hi[2]},
          {hi[0], hi[1], hi[2]},
          {hi[0], hi[1], lo[2]}}},
        {{1, 0, 0},
         {{hi[0], lo[1], lo[2]},
          {hi[0], hi[1], lo[2]},
          {hi[0], hi[1], hi[2]},
          {hi[0], lo[1], hi[2]}}},
        {{-1, 0, 0},
         {{lo[0], lo[1], hi[2]},
          {lo[0], hi[1], hi[2]},
          {lo[0], hi[1], lo[2]},
          {lo[0], lo[1], lo[2]}}},
        {{0, 0, 1},
         {{hi[0], lo[1], hi[2]},
          {hi[0], hi[1], hi[2]},
          {lo[0], hi[1], hi[2]},
          {lo[0], lo[1], hi[2]}}},
        {{0, 0, -1},
         {{lo[0], lo[1], lo[2]},
          {lo[0], hi[1], lo[2]},
          {hi[0], hi[1], lo[2]},
          {hi[0], lo[1], lo[2]}}},
    };
    for (const Face& f : faces) {
        // Faces share no vertices, since a corner needs a different normal on each face that meets
        // there. The second face starts at 4 and adds 4, 5, 6 and 4, 6, 7.
        const auto base = static_cast<std::uint32_t>(out.vertices.size());
        for (int k = 0; k < 4; ++k) {
            MeshVertex v;
            std::copy_n(f.corners[k], 3, v.position);
            std::copy_n(f.n, 3, v.normal);
            v.uv[0] = (k == 2 || k == 3) ? 1.0f : 0.0f;
            v.uv[1] = (k == 1 || k == 2) ? 1.0f : 0.0f;
            std::copy_n(colour, 4, v.color);
            out.vertices.push_back(v);
        }
        out.indices.insert(out.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    finishBounds(out);
    return out;
}

}  // namespace lv
