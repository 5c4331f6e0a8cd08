#include "client/MeshLibrary.h"

#include "client/TerrainMesh.h"
#include "client/geometry/ModelCatalog.h"
#include "engine/core/Log.h"

namespace lv {

MeshLibrary::MeshLibrary() {
    for (int k = 1; k < kMeshKindCount; ++k) {
        primitives_[static_cast<std::size_t>(k)] =
            std::make_unique<GpuMesh>(MeshData::build(static_cast<MeshKind>(k)));
    }
}

const GpuMesh* MeshLibrary::primitive(MeshKind kind) const {
    const auto k = static_cast<std::size_t>(kind);
    return k < primitives_.size() ? primitives_[k].get() : nullptr;
}

const GpuMesh* MeshLibrary::model(const std::string& name) {
    if (auto it = models_.find(name); it != models_.end()) return it->second.get();
    MeshData data;
    std::unique_ptr<GpuMesh> mesh;
    if (TerrainMesh::build(name, data) || ModelCatalog::build(name, data)) {
        mesh = std::make_unique<GpuMesh>(data);
    } else {
        Log::warn("no model named \"" + name + "\"; its renderers are not drawn");
    }
    return models_.emplace(name, std::move(mesh)).first->second.get();
}

}  // namespace lv
