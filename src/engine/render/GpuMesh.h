#pragma once

#include "engine/render/Model.h"

namespace Vorlan {

/// The GL buffers of one mesh. They are deleted only while the renderer that made them still has
/// its context, since meshes may outlive it.
class GpuMesh {
public:
    GpuMesh() = default;
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;

    /// Uploads when stale and binds the vertex array.
    void Bind(const Mesh& mesh);
    int IndexCount() const { return _indexCount; }

    bool stale = true;

    /// Non-zero while a renderer's GL objects exist; each renderer's context gets a new one.
    static inline uint32_t liveGeneration = 0;

private:
    uint32_t _generation = 0;
    uint32_t _array = 0, _vertices = 0, _indices = 0;
    int _indexCount = 0;
};

} // namespace Vorlan
