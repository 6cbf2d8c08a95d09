#pragma once

// The renderer's own maths, kept out of the headers that game code sees.
#define GLM_FORCE_SILENT_WARNINGS
#include "engine/base/Math.h"

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace Vorlan {

inline glm::vec3 ToGlm(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 FromGlm(glm::vec3 v) { return {v.x, v.y, v.z}; }
inline glm::quat ToGlm(Quaternion q) { return glm::quat(q.w, q.x, q.y, q.z); }

/// Object space to world space, for a pose with no shear.
inline glm::mat4 PoseMatrix(Vector3 position, Quaternion rotation, Vector3 scale) {
    glm::mat4 matrix = glm::mat4_cast(ToGlm(rotation));
    matrix[0] *= scale.x;
    matrix[1] *= scale.y;
    matrix[2] *= scale.z;
    matrix[3] = glm::vec4(ToGlm(position), 1);
    return matrix;
}

/// The box round a box turned and scaled by `matrix`.
inline Bounds TransformBounds(const Bounds& bounds, const glm::mat4& matrix) {
    const glm::vec3 centre = glm::vec3(matrix * glm::vec4(ToGlm(bounds.Center()), 1));
    const glm::vec3 half = ToGlm(bounds.Size() / 2);
    glm::vec3 extent(0);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            extent[row] += std::abs(matrix[column][row]) * half[column];
    return {FromGlm(centre - extent), FromGlm(centre + extent)};
}

} // namespace Vorlan
