#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Glm.h"

namespace Vorlan {

/// Where a camera looks from, and how it projects, as the renderer draws it.
struct CameraMatrices {
    glm::mat4 view;
    glm::mat4 projection;
    glm::mat4 viewProjection;
    Vector3 position;
    Rect pixels; ///< The viewport within the target, in pixels.

    explicit CameraMatrices(const Camera& camera);
};

} // namespace Vorlan
