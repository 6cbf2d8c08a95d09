#include "engine/render/MeshBuilder.h"

#include <algorithm>

namespace Vorlan {

uint32_t PackColor(Color color) {
    const auto byte = [](float channel) { return uint32_t(Clamp01(channel) * 255 + 0.5f); };
    return byte(color.r) | byte(color.g) << 8 | byte(color.b) << 16 | byte(color.a) << 24;
}

MeshBuilder::MeshBuilder(Mesh& mesh, Vector3 position, Quaternion rotation, Color color,
                         uint32_t slot)
    : _mesh(mesh), _position(position), _rotation(rotation), _color(PackColor(color)), _slot(slot) {
}

uint32_t MeshBuilder::Vertex(Vector3 position, Vector3 normal) {
    _mesh.vertices.push_back(
        {_position + _rotation * position, (_rotation * normal).Normalized(), _color, _slot});
    return uint32_t(_mesh.vertices.size() - 1);
}

void MeshBuilder::Triangle(uint32_t a, uint32_t b, uint32_t c) {
    const std::vector<Vorlan::Vertex>& v = _mesh.vertices;
    const Vector3 face = Cross(v[b].position - v[a].position, v[c].position - v[a].position);
    if (face.SquaredLength() < 1e-14f)
        return; // Degenerate, as at the tip of a cone: it would only cost a triangle.
    const Vector3 wanted = v[a].normal + v[b].normal + v[c].normal;
    // Front faces are those whose corners run clockwise as seen from outside, in our left-handed
    // space; the cross product of such a triangle's edges points out, towards the viewer.
    if (Dot(face, wanted) < 0)
        std::swap(b, c);
    _mesh.indices.insert(_mesh.indices.end(), {a, b, c});
}

void MeshBuilder::Flatten(size_t firstIndex) {
    std::vector<Vorlan::Vertex>& vertices = _mesh.vertices;
    std::vector<uint32_t>& indices = _mesh.indices;
    for (size_t i = firstIndex; i + 2 < indices.size(); i += 3) {
        Vorlan::Vertex corners[3] = {vertices[indices[i]], vertices[indices[i + 1]],
                                     vertices[indices[i + 2]]};
        Vector3 normal = Cross(corners[1].position - corners[0].position,
                               corners[2].position - corners[0].position)
                             .Normalized();
        if (Dot(normal, corners[0].normal + corners[1].normal + corners[2].normal) < 0)
            normal = -normal;
        for (int k = 0; k < 3; ++k) {
            corners[k].normal = normal;
            vertices.push_back(corners[k]);
            indices[i + size_t(k)] = uint32_t(vertices.size() - 1);
        }
    }
}

} // namespace Vorlan
