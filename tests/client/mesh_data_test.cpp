/*
 * Checks the primitive meshes for size, winding, unit normals and bounding radius. A shared helper
 * walks a mesh's vertices, then its triangles, and the first test runs it on seven shapes with the
 * half extents each must stay within. Those extents are only upper bounds, so the second test
 * measures how far some shapes really reach.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "client/MeshData.h"

namespace lv {
namespace {

struct V3 {
    float x, y, z;
};
V3 sub(const float* a, const float* b) {
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}
// Order matters: swapping the arguments flips the result. (1,0,0) with (0,1,0) gives (0,0,1), so a
// triangle counter-clockwise to the viewer has its normal towards the viewer.
V3 cross(V3 a, V3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Every triangle faces the way its vertex normals say, every normal is unit length, and the
// vertices lie within the size the renderer promises.
void checkShape(const MeshData& m, float halfX, float halfY, float halfZ) {
    ASSERT_FALSE(m.vertices.empty());
    // The triangle loop reads three indices at a time, so a leftover one would send it past the
    // end. A failed ASSERT leaves only this helper; the calling test goes on to its next shape.
    ASSERT_EQ(m.indices.size() % 3, 0u);
    for (const auto& v : m.vertices) {
        const float len = std::sqrt(v.normal[0] * v.normal[0] + v.normal[1] * v.normal[1] +
                                    v.normal[2] * v.normal[2]);
        EXPECT_NEAR(len, 1.0f, 1e-4f);
        EXPECT_LE(std::fabs(v.position[0]), halfX + 1e-4f);
        EXPECT_LE(std::fabs(v.position[1]), halfY + 1e-4f);
        EXPECT_LE(std::fabs(v.position[2]), halfZ + 1e-4f);
    }
    int faced = 0;
    for (std::size_t i = 0; i < m.indices.size(); i += 3) {
        const auto& a = m.vertices[m.indices[i]];
        const auto& b = m.vertices[m.indices[i + 1]];
        const auto& c = m.vertices[m.indices[i + 2]];
        const V3 n = cross(sub(b.position, a.position), sub(c.position, a.position));
        // The cross product's length is twice the triangle's area, which is near enough for
        // spotting collapsed ones.
        const float area = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
        if (area < 1e-7f) continue;  // the poles of a sphere
        // Left as a sum, since only the sign of the dot product counts.
        const float avg[3] = {a.normal[0] + b.normal[0] + c.normal[0],
                              a.normal[1] + b.normal[1] + c.normal[1],
                              a.normal[2] + b.normal[2] + c.normal[2]};
        EXPECT_GT(n.x * avg[0] + n.y * avg[1] + n.z * avg[2], 0.0f)
            << "triangle " << i / 3 << " faces inward";
        ++faced;
    }
    // Without this, a mesh of nothing but collapsed triangles would pass.
    EXPECT_GT(faced, 0);
    float r = 0;
    for (const auto& v : m.vertices) {
        r = std::max(r, std::sqrt(v.position[0] * v.position[0] + v.position[1] * v.position[1] +
                                  v.position[2] * v.position[2]));
    }
    EXPECT_NEAR(m.boundingRadius, r, 1e-5f);
}

TEST(MeshData, PrimitivesHaveThePromisedSizesAndFaceOutward) {
    checkShape(MeshData::box(), 0.5f, 0.5f, 0.5f);
    checkShape(MeshData::plane(), 0.5f, 0.0f, 0.5f);
    checkShape(MeshData::sphere(), 0.5f, 0.5f, 0.5f);
    checkShape(MeshData::cylinder(), 0.5f, 1.0f, 0.5f);
    checkShape(MeshData::cone(), 0.5f, 1.0f, 0.5f);
    checkShape(MeshData::capsule(), 0.5f, 1.0f, 0.5f);
    checkShape(MeshData::quad(), 0.5f, 0.5f, 0.0f);
}

TEST(MeshData, ShapesReachTheirFullExtent) {
    // A shape drawn smaller than its collider would make vehicles look like they float.
    auto extent = [](const MeshData& m, int axis) {
        float e = 0;
        for (const auto& v : m.vertices) e = std::max(e, std::fabs(v.position[axis]));
        return e;
    };
    EXPECT_FLOAT_EQ(extent(MeshData::cylinder(), 1), 1.0f);
    EXPECT_FLOAT_EQ(extent(MeshData::capsule(), 1), 1.0f);
    EXPECT_FLOAT_EQ(extent(MeshData::sphere(), 1), 0.5f);
    // A corner lies at (0.5, 0.5, 0.5), and 3 x 0.25 = 0.75 under the root.
    EXPECT_NEAR(MeshData::box().boundingRadius, std::sqrt(0.75f), 1e-5f);
    EXPECT_TRUE(MeshData::build(MeshKind::None).vertices.empty());
    EXPECT_EQ(MeshData::build(MeshKind::Cone).vertices.size(), MeshData::cone().vertices.size());
}

}  // namespace
}  // namespace lv
