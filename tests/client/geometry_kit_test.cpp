/*
 * Checks the meshes of the builder and the model catalogue by their numbers alone, with nothing
 * drawn. One helper tests what a mesh of either kind must satisfy: whole triangles, unit normals,
 * finite positions and winding that agrees with the normals. A second calls it and adds, for
 * convex shapes, that normals point outward and the size is kept. The tests pass a finished mesh
 * to one of these or measure its vertices directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "client/geometry/MeshBuilder.h"
#include "client/geometry/ModelCatalog.h"

namespace lv {
namespace {

Vec3 position(const MeshVertex& v) {
    return {v.position[0], v.position[1], v.position[2]};
}
Vec3 normal(const MeshVertex& v) {
    return {v.normal[0], v.normal[1], v.normal[2]};
}

// Each triangle's winding agrees with its normals, and every normal is a unit vector.
void expectWellFormed(const MeshData& m, const std::string& what) {
    // A failed ASSERT returns from this helper only, so the caller carries on with its own checks.
    ASSERT_FALSE(m.vertices.empty()) << what;
    ASSERT_EQ(m.indices.size() % 3, 0u) << what;
    for (const MeshVertex& v : m.vertices) {
        EXPECT_NEAR(normal(v).length(), 1.0f, 1e-3f) << what;
        EXPECT_TRUE(std::isfinite(v.position[0]) && std::isfinite(v.position[1]) &&
                    std::isfinite(v.position[2]))
            << what;
        EXPECT_TRUE(v.color[3] == 0.0f || v.color[3] == 1.0f) << what << ": tint share";
    }
    for (std::size_t i = 0; i < m.indices.size(); i += 3) {
        ASSERT_LT(m.indices[i + 2], m.vertices.size()) << what;
        const MeshVertex& a = m.vertices[m.indices[i]];
        const MeshVertex& b = m.vertices[m.indices[i + 1]];
        const MeshVertex& c = m.vertices[m.indices[i + 2]];
        const Vec3 face = Vec3::cross(position(b) - position(a), position(c) - position(a));
        // The cross product's length is twice the triangle's area. A triangle squashed to nothing
        // has no direction to compare, so it is passed over.
        if (face.length() < 1e-9f) continue;
        // For corners (0,0,0), (1,0,0), (0,1,0) the face vector is (0,0,1); normals along +z give
        // 3, and the same corners wound the other way give -3. Adding all three normals lets a
        // curved surface's corners differ from the flat face.
        EXPECT_GE(Vec3::dot(face, normal(a) + normal(b) + normal(c)), 0.0f)
            << what << ": triangle " << i / 3;
    }
}

// Convex shapes: every normal points away from the centre, every vertex inside the size.
void expectOutwardConvex(const MeshData& m, Vec3 centre, Vec3 half, const char* what) {
    expectWellFormed(m, what);
    for (const MeshVertex& v : m.vertices) {
        const Vec3 p = position(v) - centre;
        // With the centre inside a convex shape, an outward normal always has a positive share
        // along the line from the centre to its vertex; a flipped one comes out negative.
        EXPECT_GT(Vec3::dot(normal(v), p), 0.0f) << what;
        EXPECT_LE(std::fabs(p.x), half.x + 1e-4f) << what;
        EXPECT_LE(std::fabs(p.y), half.y + 1e-4f) << what;
        EXPECT_LE(std::fabs(p.z), half.z + 1e-4f) << what;
    }
}

TEST(GeometryKit, ShapesFaceOutwardAndKeepTheirSize) {
    {
        MeshBuilder b;
        // The builder takes full sizes and the check takes halves, so {2, 1, 4} is expected as {1,
        // 0.5, 2}.
        b.box({1, 2, 3}, {2, 1, 4}, 0.2f);
        expectOutwardConvex(b.finish(), {1, 2, 3}, {1, 0.5f, 2}, "bevelled box");
    }
    {
        MeshBuilder b;
        b.box({0, 0, 0}, {1, 1, 1});
        expectOutwardConvex(b.finish(), {}, {0.5f, 0.5f, 0.5f}, "sharp box");
    }
    {
        MeshBuilder b;
        b.ellipsoid({0, 1, 0}, {2, 1, 3}, 12, 8);
        expectOutwardConvex(b.finish(), {0, 1, 0}, {1, 0.5f, 1.5f}, "ellipsoid");
    }
    {
        // Placed parts: turned and moved, still facing out.
        MeshBuilder b;
        // A unit cube's corner lies at most about 0.866 from its centre, half the root of 3, so a
        // half size of 0.9 holds for whatever angles are used here.
        b.at({5, 0, 0}, {30, 45, 10}).box({}, {1, 1, 1}, 0.1f);
        expectOutwardConvex(b.finish(), {5, 0, 0}, {0.9f, 0.9f, 0.9f}, "turned box");
    }
    {
        MeshBuilder b;
        b.cylinder({0, 0, -1}, {0, 0, 1}, 0.5f, 12);
        expectOutwardConvex(b.finish(), {}, {0.5f, 0.5f, 1.0f}, "cylinder along z");
    }
}

TEST(GeometryKit, OpenShapesAreWellFormed) {
    MeshBuilder b;
    b.tube({{0, 0, 0}, {1, 1, 0}, {2, 1, 1}}, 0.1f);
    b.extrude({{-0.2f, 0}, {0.2f, 0}, {0, 0.3f}}, {{0, 0, 0}, {0, 0, 2}, {1, 0, 3}});
    b.lathe({{0.0f, 0.0f}, {1.0f, 0.2f}, {1.0f, 1.0f}, {0.3f, 1.5f}}, 16);
    b.colour(Color{0.1f, 0.1f, 0.1f, 1}).tyre(0.8f, 0.5f, 12, Color{1, 1, 0, 1});
    b.blade(1.0f, 0.2f, 0.1f, 12.0f);
    expectWellFormed(b.finish(), "mixed parts");
}

TEST(GeometryKit, TyreTreadStandsProudOfTheCarcass) {
    MeshBuilder b;
    b.colour(Color{0, 0, 0, 1}).tyre(1.0f, 0.5f, 10, Color{1, 1, 1, 1});
    const MeshData m = b.finish();
    float outer = 0.0f;
    for (const MeshVertex& v : m.vertices) {
        outer = std::max(outer, std::hypot(v.position[1], v.position[2]));
        EXPECT_LE(std::fabs(v.position[0]), 0.25f + 1e-3f) << "the tyre lies on the x axis";
    }
    EXPECT_NEAR(outer, 1.0f, 0.03f);
}

TEST(GeometryKit, PaintTakesTheTintAndFixedPartsDoNot) {
    MeshBuilder b;
    b.paint(Color{0.5f, 0.5f, 0.5f, 1}).box({}, {1, 1, 1});
    b.colour(Color{0.1f, 0.2f, 0.3f, 1}).box({3, 0, 0}, {1, 1, 1});
    const MeshData m = b.finish();
    for (const MeshVertex& v : m.vertices) {
        // The painted box spans x from -0.5 to 0.5 and the coloured one from 2.5 to 3.5, so 1.5
        // tells their vertices apart.
        EXPECT_EQ(v.color[3], v.position[0] < 1.5f ? 1.0f : 0.0f);
    }
}

TEST(ModelCatalog, EveryModelBuildsWellFormedAndToScale) {
    for (const std::string& name : ModelCatalog::names()) {
        MeshData m;
        ASSERT_TRUE(ModelCatalog::build(name, m)) << name;
        expectWellFormed(m, name);
        EXPECT_GT(m.boundingRadius, 0.1f) << name;
        EXPECT_LT(m.boundingRadius, 40.0f) << name << " is bigger than any building";
    }
}

TEST(ModelCatalog, RefusesNamesNoModelAnswersTo) {
    MeshData m;
    // One mesh serves all the names, so the emptiness check after each shows that a refused name
    // adds no vertices. "drone.frame.4x" must fail although "drone.frame.4" builds: a valid number
    // with something after it is not enough.
    for (const char* name : {"", "tractor", "drone.frame.", "drone.frame.x", "drone.frame.0",
                             "drone.frame.99", "drone.frame.4x"}) {
        EXPECT_FALSE(ModelCatalog::build(name, m)) << name;
        EXPECT_TRUE(m.vertices.empty()) << name;
    }
}

TEST(ModelCatalog, DroneFramesSpanWiderWithMoreRotors) {
    MeshData four, thirteen;
    ASSERT_TRUE(ModelCatalog::build("drone.frame.4", four));
    ASSERT_TRUE(ModelCatalog::build("drone.frame.13", thirteen));
    EXPECT_GT(thirteen.boundingRadius, four.boundingRadius + 0.5f);
}

}  // namespace
}  // namespace lv
