#include "engine/render/PixelsAcross.h"

#include <algorithm>

namespace Vorlan {

float PixelsAcross(const glm::mat4& projection, float viewHeight, float diameter, float distance) {
    // The projection's y scale is the view's half height in the units of one metre away, or in
    // metres for an orthographic view, whose fourth column leaves w alone.
    const bool perspective = projection[2][3] != 0;
    const float across = diameter * projection[1][1] * viewHeight / 2;
    return perspective ? across / std::max(distance, 1e-3f) : across;
}

} // namespace Vorlan
