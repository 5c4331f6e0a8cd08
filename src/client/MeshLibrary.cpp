/*
 * Turns CPU meshes into GPU meshes at several levels of detail and hands out plain pointers that
 * stay owned here. The constructor makes the primitives from segment counts per level; named
 * models go through modelEntry(), which tries the terrain, then the catalogue, and keeps the
 * result in a map. makeEntry() decides which coarser copies earn their own buffers and lets the
 * other levels point at the one before. In each entry, `owned` holds the buffers and `lods` points
 * into it, so the two must live and die together.
 */
#include "client/MeshLibrary.h"

#include "client/MeshSimplifier.h"
#include "client/TerrainMesh.h"
#include "client/geometry/ModelCatalog.h"
#include "engine/core/Log.h"

namespace lv {

namespace {

// A coarser level is worth its own buffers only when it drops at least this share of the
// triangles of the level before.
constexpr float kWorthDropping = 0.25f;
// Cluster cells of the two coarser levels of a model, as fractions of its bounding radius.
constexpr float kClusterCell[LodSelector::kLevels - 1] = {1.0f / 24.0f, 1.0f / 10.0f};

// Primitives again at fewer segments: slices (and stacks) per level.
MeshData primitiveAt(MeshKind kind, int level) {
    // The level indexes these tables unchecked, so it must lie in 0..kLevels-1. A capsule at level
    // 2 becomes capsule(8, 3).
    static constexpr int slices[LodSelector::kLevels] = {24, 12, 8};
    static constexpr int stacks[LodSelector::kLevels] = {16, 8, 6};
    static constexpr int capStacks[LodSelector::kLevels] = {8, 4, 3};
    const auto l = static_cast<std::size_t>(level);
    switch (kind) {
        case MeshKind::Sphere:
            return MeshData::sphere(slices[l], stacks[l]);
        case MeshKind::Cylinder:
            return MeshData::cylinder(slices[l]);
        case MeshKind::Cone:
            return MeshData::cone(slices[l]);
        case MeshKind::Capsule:
            return MeshData::capsule(slices[l], capStacks[l]);
        default:
            return MeshData::build(kind);
    }
}

// The dot is part of the test: a name that is just "crop" is clustered like other models.
bool drawnAsBlock(const std::string& name) {
    return name.starts_with("crop.");
}

}  // namespace

std::unique_ptr<MeshLibrary::Entry> MeshLibrary::makeEntry(const MeshData& full, Coarser coarser,
                                                           const MeshData* between) {
    auto e = std::make_unique<Entry>();
    e->owned[0] = std::make_unique<GpuMesh>(full);
    e->lods.level[0] = e->owned[0].get();
    std::size_t kept = full.indices.size();
    for (int l = 1; l < LodSelector::kLevels; ++l) {
        const auto at = static_cast<std::size_t>(l);
        // Pointing at the level before first means that a level skipped below still has a mesh to
        // draw, while its `owned` slot stays empty.
        e->lods.level[at] = e->lods.level[at - 1];
        MeshData coarse;
        if (coarser == Coarser::Block) {
            // Only the last level is the block. The middle one is the handmade mesh, or stays
            // empty and so repeats level 0.
            if (l == LodSelector::kLevels - 1) {
                coarse = MeshSimplifier::standIn(full);
            } else if (between) {
                coarse = *between;
            }
        } else if (coarser == Coarser::Clustered) {
            if (l == 1 && between) {
                coarse = *between;
            } else {
                // Each level is clustered from the full mesh, so the errors of one do not add to
                // the next. With a radius of 2.4 the cells are 0.1 at level 1 and 0.24 at level 2.
                coarse =
                    MeshSimplifier::clustered(full, full.boundingRadius * kClusterCell[at - 1]);
            }
        }
        // `kept` is the size of the last level accepted, not of the last one tried. From 3000
        // indices a copy may have at most 2250; if level 1 comes to 2400 it is dropped, and level
        // 2 is again measured against 3000.
        if (coarse.indices.empty() || static_cast<float>(coarse.indices.size()) >
                                          static_cast<float>(kept) * (1.0f - kWorthDropping)) {
            continue;
        }
        // Culling and lighting reach stay those of the full mesh.
        coarse.boundingRadius = full.boundingRadius;
        kept = coarse.indices.size();
        e->owned[at] = std::make_unique<GpuMesh>(coarse);
        e->lods.level[at] = e->owned[at].get();
    }
    return e;
}

MeshLibrary::MeshLibrary() {
    // Kind 0 gets no entry; its null slot is what makes primitive() and lodsOf() return null for
    // it.
    for (int k = 1; k < kMeshKindCount; ++k) {
        const auto kind = static_cast<MeshKind>(k);
        auto e = std::make_unique<Entry>();
        for (int l = 0; l < LodSelector::kLevels; ++l) {
            const auto at = static_cast<std::size_t>(l);
            // These have no segments to reduce, so the coarser levels share the buffers made in
            // the first pass of the loop.
            if (l > 0 && (kind == MeshKind::Box || kind == MeshKind::Plane)) {
                e->lods.level[at] = e->lods.level[0];
                continue;
            }
            e->owned[at] = std::make_unique<GpuMesh>(primitiveAt(kind, l));
            e->lods.level[at] = e->owned[at].get();
        }
        primitives_[static_cast<std::size_t>(k)] = std::move(e);
    }
}

const GpuMesh* MeshLibrary::primitive(MeshKind kind) const {
    const auto k = static_cast<std::size_t>(kind);
    return k < primitives_.size() && primitives_[k] ? primitives_[k]->lods.full() : nullptr;
}

const MeshLibrary::Entry* MeshLibrary::modelEntry(const std::string& name) {
    // A stored null is found here too, so an unknown name is neither built nor logged again.
    if (auto it = models_.find(name); it != models_.end()) return it->second.get();
    MeshData data;
    std::unique_ptr<Entry> entry;
    if (TerrainMesh::build(name, data)) {
        // The land is always near somewhere and always on screen: one level.
        entry = makeEntry(data, Coarser::None);
    } else if (ModelCatalog::build(name, data)) {
        MeshData between;
        const bool handMade = ModelCatalog::buildCoarser(name, between);
        entry = makeEntry(data, drawnAsBlock(name) ? Coarser::Block : Coarser::Clustered,
                          handMade ? &between : nullptr);
    } else {
        Log::warn("no model named \"" + name + "\"; its renderers are not drawn");
    }
    // Entries sit behind unique_ptr, so pointers given out earlier stay valid when the map grows
    // and rehashes.
    return models_.emplace(name, std::move(entry)).first->second.get();
}

const GpuMesh* MeshLibrary::model(const std::string& name) {
    const Entry* e = modelEntry(name);
    return e ? e->lods.full() : nullptr;
}

const MeshLods* MeshLibrary::lodsOf(const MeshRenderer& renderer) {
    if (renderer.drawsModel()) {
        const Entry* e = modelEntry(renderer.meshName);
        return e ? &e->lods : nullptr;
    }
    const auto k = static_cast<std::size_t>(renderer.mesh);
    return k < primitives_.size() && primitives_[k] ? &primitives_[k]->lods : nullptr;
}

}  // namespace lv
