#pragma once

#include "engine/render/Model.h"

namespace Vorlan {

/// Appends posed, coloured triangles to a mesh. Triangles are wound from the direction that their
/// vertices' normals give, so a shape only has to say which way each face looks.
class MeshBuilder {
public:
    MeshBuilder(Mesh& mesh, Vector3 position, Quaternion rotation, Color color, uint32_t slot);

    /// A vertex in the shape's own space; returns its index for `Triangle`.
    uint32_t Vertex(Vector3 position, Vector3 normal);
    void Triangle(uint32_t a, uint32_t b, uint32_t c);
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    /// Gives every triangle added since `first` vertices and a normal of its own.
    void Flatten(size_t firstIndex);

    size_t IndexCount() const { return _mesh.indices.size(); }

private:
    Mesh& _mesh;
    Vector3 _position;
    Quaternion _rotation;
    uint32_t _color;
    uint32_t _slot;
};

uint32_t PackColor(Color color);

} // namespace Vorlan
