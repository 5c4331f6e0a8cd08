#pragma once

#include <array>
#include <memory>
#include <string>
#include <unordered_map>

#include "client/GpuMesh.h"
#include "engine/render/MeshRenderer.h"

namespace lv {

// Every mesh the scenes draw, in GL buffers: the primitives from the start, the named models
// made by the geometry kit the first time a scene asks for them and kept for the rest of the
// run, so a model shared by a hundred trees or two visits of a level is made once.
class MeshLibrary {
public:
    MeshLibrary();

    const GpuMesh* primitive(MeshKind kind) const;
    // The named model; null (logged once) for a name no model answers to.
    const GpuMesh* model(const std::string& name);
    // What a renderer draws: its model when it names one, else its primitive.
    const GpuMesh* meshOf(const MeshRenderer& renderer) {
        return renderer.drawsModel() ? model(renderer.meshName) : primitive(renderer.mesh);
    }
    std::size_t modelsMade() const { return models_.size(); }

private:
    std::array<std::unique_ptr<GpuMesh>, kMeshKindCount> primitives_;
    std::unordered_map<std::string, std::unique_ptr<GpuMesh>> models_;
};

}  // namespace lv
