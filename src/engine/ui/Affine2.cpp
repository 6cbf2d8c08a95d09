/*
 * Builds, composes and inverts the placements that carry points between a UI object's units and
 * its canvas.
 */
#include "engine/ui/Affine2.h"

namespace Vorlan {

Affine2 Affine2::Rotation(float degrees) {
    const float cosine = std::cos(Radians(degrees)), sine = std::sin(Radians(degrees));
    return {cosine, sine, -sine, cosine, {}};
}

Affine2 Affine2::operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d, Apply(o.t)};
}

// Inverts the linear part, then sends the negated offset through it: scale 2 with offset (10, 0)
// becomes scale 0.5 with offset (-5, 0).
Affine2 Affine2::Inverse() const {
    const float determinant = a * d - b * c;
    if (std::abs(determinant) < 1e-12f)
        return {};
    const float ia = d / determinant, ib = -b / determinant;
    const float ic = -c / determinant, id = a / determinant;
    return {ia, ib, ic, id, {-(ia * t.x + ic * t.y), -(ib * t.x + id * t.y)}};
}

} // namespace Vorlan
