#pragma once

#include "client/MeshData.h"

namespace lv {

// A mesh in GL buffers, with the vertex layout every client shader reads (0 position, 1 normal,
// 2 uv, 3 colour and tint share).
class GpuMesh {
public:
    explicit GpuMesh(const MeshData& data);
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;
    ~GpuMesh();

    void draw() const;
    int triangles() const { return count_ / 3; }
    float boundingRadius() const { return radius_; }

private:
    unsigned vao_ = 0, vbo_ = 0, ebo_ = 0;
    int count_ = 0;
    float radius_ = 0.0f;
};

}  // namespace lv
