#pragma once

#include <array>
#include <memory>
#include <string>
#include <unordered_map>

#include "client/GpuMesh.h"
#include "client/LodSelector.h"
#include "engine/render/MeshRenderer.h"

namespace lv {

// A mesh and its coarser copies for distance, finest first. A level that would save little
// over the one before is that one again.
struct MeshLods {
    std::array<const GpuMesh*, LodSelector::kLevels> level{};
    const GpuMesh* full() const { return level[0]; }
};

// Every mesh the scenes draw, in GL buffers: the primitives from the start, the named models
// made by the geometry kit the first time a scene asks for them and kept for the rest of the
// run, so a model shared by a hundred trees or two visits of a level is made once. Each comes
// with its levels of detail: primitives at fewer segments, models simplified by clustering their
// vertices, crops and grass as a block of their colour.
class MeshLibrary {
public:
    MeshLibrary();

    const GpuMesh* primitive(MeshKind kind) const;
    // The named model; null (logged once) for a name no model answers to.
    const GpuMesh* model(const std::string& name);
    // What a renderer draws: its model when it names one, else its primitive.
    const GpuMesh* meshOf(const MeshRenderer& renderer) {
        const MeshLods* lods = lodsOf(renderer);
        return lods ? lods->full() : nullptr;
    }
    // The same with its levels of detail; null when there is nothing to draw.
    const MeshLods* lodsOf(const MeshRenderer& renderer);
    std::size_t modelsMade() const { return models_.size(); }

private:
    struct Entry {
        std::array<std::unique_ptr<GpuMesh>, LodSelector::kLevels> owned;
        MeshLods lods;
    };
    // How a model's coarser levels are made.
    enum class Coarser { Clustered, Block, None };
    // `between`, when given, is the first coarser level (made by hand).
    static std::unique_ptr<Entry> makeEntry(const MeshData& full, Coarser coarser,
                                            const MeshData* between = nullptr);
    const Entry* modelEntry(const std::string& name);

    std::array<std::unique_ptr<Entry>, kMeshKindCount> primitives_;
    std::unordered_map<std::string, std::unique_ptr<Entry>> models_;
};

}  // namespace lv
