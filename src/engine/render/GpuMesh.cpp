/*
 * Gives a mesh its vertex array and buffers on the first bind, and uploads again whenever it is
 * marked stale. A generation number, compared with the live one, tells whether the stored GL names
 * belong to the current context.
 */
#include "engine/render/GpuMesh.h"

#include <epoxy/gl.h>

#include <cstddef>

namespace Vorlan {

GpuMesh::~GpuMesh() {
    // Generation 0 means never bound, so there is nothing to delete. After a context change the
    // same numbers could name another mesh's objects.
    if (_generation == 0 || _generation != liveGeneration)
        return;
    glDeleteVertexArrays(1, &_array);
    glDeleteBuffers(1, &_vertices);
    glDeleteBuffers(1, &_indices);
}

void GpuMesh::Bind(const Mesh& mesh) {
    if (_generation != liveGeneration) {
        // A context that was made again since: the old names mean nothing there.
        _array = _vertices = _indices = 0;
        _generation = liveGeneration;
        stale = true;
    }
    if (!_array) {
        glGenVertexArrays(1, &_array);
        glGenBuffers(1, &_vertices);
        glGenBuffers(1, &_indices);
        // The vertex array must be bound first, because it records the index buffer and the
        // attribute layout set below.
        glBindVertexArray(_array);
        glBindBuffer(GL_ARRAY_BUFFER, _vertices);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
        const GLsizei stride = sizeof(Vertex);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex, normal)));
        glEnableVertexAttribArray(2);
        // Colour bytes are normalised, so 255 reaches the shader as 1.0.
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex, color)));
        glEnableVertexAttribArray(3);
        glVertexAttribIPointer(3, 1, GL_UNSIGNED_INT, stride,
                               reinterpret_cast<void*>(offsetof(Vertex, slot)));
    } else {
        glBindVertexArray(_array);
    }
    if (stale) {
        // A vertex array does not restore the GL_ARRAY_BUFFER binding, so it is bound again here;
        // the index buffer comes back with the array.
        glBindBuffer(GL_ARRAY_BUFFER, _vertices);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh.vertices.size() * sizeof(Vertex)),
                     mesh.vertices.data(), GL_STATIC_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices.size() * sizeof(uint32_t)),
                     mesh.indices.data(), GL_STATIC_DRAW);
        _indexCount = int(mesh.indices.size());
        stale = false;
    }
}

} // namespace Vorlan
