#include <gtest/gtest.h>

#include <cmath>

#include "client/LodSelector.h"
#include "client/MeshSimplifier.h"
#include "client/geometry/ModelCatalog.h"

namespace lv {
namespace {

TEST(LodSelector, PicksTheLevelBySizeOnScreenWithAMarginAtEachEdge) {
    const float t0 = LodSelector::kCoarserBelow[0], t1 = LodSelector::kCoarserBelow[1];
    const float hidden = LodSelector::kHiddenBelow;
    struct Case {
        float pixels;
        int previous, expected;
    };
    const Case cases[] = {
        {t0 * 2.0f, 0, 0},     {t0 * 0.95f, 0, 0},  // inside the margin: stays fine
        {t0 * 0.85f, 0, 1},    {t0 * 1.05f, 1, 1},  // inside the margin: stays coarse
        {t0 * 1.15f, 1, 0},    {t1 * 0.85f, 0, 2},  // a jump of two levels at once
        {t1 * 1.05f, 2, 2},    {t1 * 1.15f, 2, 1},  //
        {hidden * 0.8f, 2, 3}, {hidden * 1.05f, 3, 3},
        {hidden * 1.2f, 3, 2}, {t0 * 3.0f, 3, 0},  // close again at once
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LodSelector::levelFor(c.pixels, c.previous), c.expected)
            << c.pixels << " px, was " << c.previous;
    }
}

TEST(LodSelector, LeanStepsAskMoreSizeForTheFinestLevelOnly) {
    const float t0 = LodSelector::kCoarserBelow[0], t1 = LodSelector::kCoarserBelow[1];
    EXPECT_EQ(LodSelector::levelFor(t0 * 2.0f, 0, 1.0f), 0);
    EXPECT_EQ(LodSelector::levelFor(t0 * 2.0f, 0, 2.5f), 1);
    EXPECT_EQ(LodSelector::levelFor(t0 * 3.0f, 0, 2.5f), 0);
    // The block (and hiding) still go by the plain size.
    EXPECT_EQ(LodSelector::levelFor(t1 * 1.2f, 1, 2.5f), 1);
    EXPECT_EQ(LodSelector::levelFor(t1 * 0.8f, 1, 2.5f), 2);
    // Asking less than the block's threshold cannot put the finest level below it.
    EXPECT_EQ(LodSelector::levelFor(t1 * 0.8f, 0, 0.1f), 2);
    LodSelector lod;
    lod.setFinestNeeds(2.5f);
    EXPECT_EQ(lod.choose(8, t0 * 2.0f), 1);
    lod.setFinestNeeds(1.0f);
    EXPECT_EQ(lod.choose(8, t0 * 2.0f), 0);
}

// Where clustering keeps nearly every triangle (a tyre's lugs) or a block would show too soon
// (a patch of wheat), the first coarser level is made by hand: far fewer triangles, the same
// size, the same colours.
TEST(ModelCatalog, HandMadeCoarserLevelsDropMostTrianglesAndKeepTheSize) {
    for (const char* name : {"wheel.truck", "wheel.tractor.rear", "crop.wheat", "crop.young"}) {
        SCOPED_TRACE(name);
        MeshData full, coarse;
        ASSERT_TRUE(ModelCatalog::build(name, full));
        ASSERT_TRUE(ModelCatalog::buildCoarser(name, coarse));
        EXPECT_LT(coarse.indices.size() * 5, full.indices.size() * 3);
        EXPECT_NEAR(coarse.boundingRadius, full.boundingRadius, full.boundingRadius * 0.05f);
        // By area: what the eye sees of each colour.
        auto meanColour = [](const MeshData& m) {
            double sum = 0.0, area = 0.0;
            for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
                const MeshVertex* v[3] = {&m.vertices[m.indices[i]], &m.vertices[m.indices[i + 1]],
                                          &m.vertices[m.indices[i + 2]]};
                auto at = [](const MeshVertex* x) {
                    return Vec3{x->position[0], x->position[1], x->position[2]};
                };
                const double a =
                    Vec3::cross(at(v[1]) - at(v[0]), at(v[2]) - at(v[0])).length() * 0.5;
                for (const MeshVertex* x : v) sum += a * (x->color[0] + x->color[1] + x->color[2]);
                area += 3.0 * a;
            }
            return sum / area;
        };
        EXPECT_NEAR(meanColour(coarse), meanColour(full), 0.15);
    }
    MeshData none;
    EXPECT_FALSE(ModelCatalog::buildCoarser("tractor.body", none));
    EXPECT_TRUE(none.vertices.empty());
}

TEST(LodSelector, RemembersEachObjectsLevelAcrossFramesAndForgetsOnANewScene) {
    LodSelector lod;
    const float edge = LodSelector::kCoarserBelow[0];
    // Two objects at the same size just under the threshold: one came from near, one from far.
    EXPECT_EQ(lod.choose(8, edge * 2.0f), 0);
    EXPECT_EQ(lod.choose(16, edge * 0.5f), 1);
    EXPECT_EQ(lod.choose(8, edge * 0.95f), 0);
    EXPECT_EQ(lod.choose(16, edge * 0.95f), 1);
    // Thousands of objects (a field of wheat) are each remembered.
    for (std::uintptr_t k = 1; k <= 5000; ++k) lod.choose(k * 8 + 1, edge * 0.5f);
    EXPECT_EQ(lod.remembered(), 5002u);
    for (std::uintptr_t k = 1; k <= 5000; k += 499) {
        EXPECT_EQ(lod.choose(k * 8 + 1, edge * 1.05f), 1) << k;
    }
    EXPECT_EQ(lod.choose(8, edge * 0.95f), 0);
    lod.forget();
    EXPECT_EQ(lod.remembered(), 0u);
    EXPECT_EQ(lod.choose(16, edge * 0.95f), 0);
}

float extent(const MeshData& m, int axis, bool high) {
    float v = m.vertices.front().position[axis];
    for (const MeshVertex& x : m.vertices) {
        v = high ? std::max(v, x.position[axis]) : std::min(v, x.position[axis]);
    }
    return v;
}

TEST(MeshSimplifier, ClusteringKeepsTheShapesOutlineWithFewerTriangles) {
    for (const char* name : {"tractor.body", "tree.broadleaf", "barn", "wheel.tractor.rear"}) {
        MeshData full;
        ASSERT_TRUE(ModelCatalog::build(name, full)) << name;
        const MeshData coarse = MeshSimplifier::clustered(full, full.boundingRadius / 10.0f);
        EXPECT_LT(coarse.indices.size(), full.indices.size()) << name;
        ASSERT_FALSE(coarse.indices.empty()) << name;
        for (std::uint32_t i : coarse.indices) ASSERT_LT(i, coarse.vertices.size()) << name;
        // The outline moves by less than a cell.
        const float cell = full.boundingRadius / 10.0f;
        for (int axis = 0; axis < 3; ++axis) {
            for (bool high : {false, true}) {
                EXPECT_NEAR(extent(coarse, axis, high), extent(full, axis, high), cell)
                    << name << " axis " << axis;
            }
        }
        EXPECT_LE(coarse.boundingRadius, full.boundingRadius + 1e-4f) << name;
        for (const MeshVertex& v : coarse.vertices) {
            const float len = std::sqrt(v.normal[0] * v.normal[0] + v.normal[1] * v.normal[1] +
                                        v.normal[2] * v.normal[2]);
            ASSERT_NEAR(len, 1.0f, 1e-3f) << name;
        }
    }
}

TEST(MeshSimplifier, ClusteringKeepsABoxsFacesApart) {
    // A box whose corners lie in cells of their own comes out as it was, its faces still facing
    // out (the three faces meeting at a corner stay three vertices: their normals differ). One
    // inside a single cell vanishes rather than crumpling into a blob.
    MeshData cube = MeshData::box();
    for (MeshVertex& v : cube.vertices) {
        for (float& x : v.position) x += 1.0f;
    }
    const MeshData same = MeshSimplifier::clustered(cube, 0.01f);
    EXPECT_EQ(same.indices.size(), cube.indices.size());
    for (std::size_t t = 0; t < same.indices.size(); t += 3) {
        const float* a = same.vertices[same.indices[t]].position;
        const float* b = same.vertices[same.indices[t + 1]].position;
        const float* c = same.vertices[same.indices[t + 2]].position;
        const float* n = same.vertices[same.indices[t]].normal;
        const float e1[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
        const float e2[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
        const float cross[3] = {e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2],
                                e1[0] * e2[1] - e1[1] * e2[0]};
        EXPECT_GT(cross[0] * n[0] + cross[1] * n[1] + cross[2] * n[2], 0.0f) << t;
    }
    // Now wholly inside the cell [0, 5) on every axis.
    EXPECT_TRUE(MeshSimplifier::clustered(cube, 5.0f).indices.empty());
}

TEST(MeshSimplifier, AStandInCoversTheCropInTheColourOfItsEars) {
    MeshData wheat;
    ASSERT_TRUE(ModelCatalog::build("crop.wheat", wheat));
    const MeshData block = MeshSimplifier::standIn(wheat);
    EXPECT_EQ(block.indices.size(), 30u);
    for (int axis : {0, 2}) {
        EXPECT_FLOAT_EQ(extent(block, axis, true), extent(wheat, axis, true));
        EXPECT_FLOAT_EQ(extent(block, axis, false), extent(wheat, axis, false));
    }
    // From the ground to where the ears are, not to the tallest ear's tip.
    EXPECT_FLOAT_EQ(extent(block, 1, false), extent(wheat, 1, false));
    EXPECT_LT(extent(block, 1, true), extent(wheat, 1, true) - 0.05f);
    EXPECT_GT(extent(block, 1, true), 1.0f);
    // Ripe ears are golden: red over blue, and every corner the same colour.
    const float* c = block.vertices.front().color;
    EXPECT_GT(c[0], c[2] + 0.2f);
    for (const MeshVertex& v : block.vertices) EXPECT_FLOAT_EQ(v.color[0], c[0]);
    // Faces point out of the block: each normal leads away from the centre.
    for (std::size_t t = 0; t < block.indices.size(); t += 3) {
        const MeshVertex& v = block.vertices[block.indices[t]];
        float toFace = 0.0f;
        for (int k = 0; k < 3; ++k) {
            const float mid = (extent(block, k, true) + extent(block, k, false)) * 0.5f;
            toFace += (v.position[k] - mid) * v.normal[k];
        }
        EXPECT_GT(toFace, 0.0f) << t;
    }
}

}  // namespace
}  // namespace lv
