/*
 * Checks the ground mesh by its numbers alone, with no window opened. The flat part is given as
 * half-extents around the origin, either passed straight to make() and height() or read by build()
 * from a mesh name. The tests then walk the returned vertices, or sample the height function, to
 * see where the land is flat, how steeply it rises and how far it goes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "client/TerrainMesh.h"

namespace lv {
namespace {

TEST(TerrainMesh, FlatWhereTheSceneIsPlayedHillsBeyondToTheEdge) {
    const float w = 230.0f, d = 180.0f;
    const MeshData m = TerrainMesh::make(w, d);
    ASSERT_FALSE(m.vertices.empty());
    float highest = 0.0f, minX = 0, maxX = 0, minZ = 0, maxZ = 0;
    for (const MeshVertex& v : m.vertices) {
        const float x = v.position[0], y = v.position[1], z = v.position[2];
        // Both comparisons include the edge, so a vertex exactly at x = 230 must be flat as well.
        if (std::fabs(x) <= w && std::fabs(z) <= d) {
            EXPECT_EQ(y, 0.0f) << "at " << x << ", " << z;
            EXPECT_NEAR(v.normal[1], 1.0f, 1e-4f);
        }
        highest = std::max(highest, y);
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minZ = std::min(minZ, z), maxZ = std::max(maxZ, z);
    }
    // Hills that close the view, and land as far as any camera's far plane reaches.
    EXPECT_GT(highest, 30.0f);
    // Exact equality: the outermost vertices must sit on the reach itself, not a rounding error
    // short of it.
    EXPECT_EQ(minX, -TerrainMesh::reach);
    EXPECT_EQ(maxX, TerrainMesh::reach);
    EXPECT_EQ(minZ, -TerrainMesh::reach);
    EXPECT_EQ(maxZ, TerrainMesh::reach);
    EXPECT_EQ(m.indices.size() % 3, 0u);
    for (std::uint32_t i : m.indices) ASSERT_LT(i, m.vertices.size());
    EXPECT_GE(m.boundingRadius, TerrainMesh::reach);
}

TEST(TerrainMesh, TheHillsRiseGentlyFromTheFlatEdge) {
    // No cliff where the hills begin, and slopes a tractor could climb everywhere.
    const float w = 100.0f, d = 100.0f;
    EXPECT_LT(std::fabs(TerrainMesh::height(w + 5.0f, 0.0f, w, d)), 0.5f);
    for (float x = w; x < TerrainMesh::reach; x += 10.0f) {
        for (float z = -400.0f; z <= 400.0f; z += 37.0f) {
            // Samples two units apart, so half the difference is the slope along x; 0.45 is about
            // 24 degrees. The first pair, at 99 and 101, straddles the edge of the flat part.
            const float rise =
                TerrainMesh::height(x + 1.0f, z, w, d) - TerrainMesh::height(x - 1.0f, z, w, d);
            ASSERT_LT(std::fabs(rise) / 2.0f, 0.45f) << "at " << x << ", " << z;
        }
    }
}

TEST(TerrainMesh, NamesGiveTheFlatPart) {
    // Shared by all the cases below, so build() has to replace the old contents: flat vertices
    // left from the 235 wide case would break the 100 wide one after it.
    MeshData m;
    EXPECT_FALSE(TerrainMesh::build("tractor.body", m));
    EXPECT_TRUE(m.vertices.empty());

    struct Case {
        const char* name;
        float halfWidth, halfDepth;
    };
    const Case cases[] = {
        {"land.hills/40x45", 40.0f, 45.0f},     {"land.hills/235x185", 235.0f, 185.0f},
        {"land.hills/", 100.0f, 100.0f},         // no sizes: the fallback
        {"land.hills/40", 100.0f, 100.0f},       // half a size
        {"land.hills/-5x20", 100.0f, 100.0f},    // not a size
        {"land.hills/9000x20", 100.0f, 100.0f},  // more than the land reaches
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(TerrainMesh::build(c.name, m)) << c.name;
        float flatX = 0.0f, flatZ = 0.0f;
        for (const MeshVertex& v : m.vertices) {
            if (v.position[1] != 0.0f) continue;
            // Only the strip beside the flat part counts, so a zero-height vertex out in a corner
            // does not widen the result.
            if (std::fabs(v.position[2]) < c.halfDepth) {
                flatX = std::max(flatX, std::fabs(v.position[0]));
            }
            if (std::fabs(v.position[0]) < c.halfWidth) {
                flatZ = std::max(flatZ, std::fabs(v.position[2]));
            }
        }
        // The furthest flat vertex on each axis is the flat part's edge.
        EXPECT_GE(flatX, c.halfWidth) << c.name;
        // The edge may overshoot by less than 20: a half width of 40 accepts 40 up to just under
        // 60.
        EXPECT_LT(flatX, c.halfWidth + 20.0f) << c.name;
        EXPECT_GE(flatZ, c.halfDepth) << c.name;
        EXPECT_LT(flatZ, c.halfDepth + 20.0f) << c.name;
    }
}

}  // namespace
}  // namespace lv
