#pragma once

#include "engine/render/Glm.h"

namespace Vorlan {

/// How many pixels across a ball of `diameter` shows at `distance` from a camera with this
/// projection on a view `viewHeight` pixels tall: the renderer picks a mesh's level of detail so.
float PixelsAcross(const glm::mat4& projection, float viewHeight, float diameter, float distance);

} // namespace Vorlan
