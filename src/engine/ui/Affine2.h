#pragma once

#include "engine/base/Math.h"

namespace Vorlan {

/// A 2D placement: scale and turn, then move. It maps a UI object's own units onto its canvas.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1; ///< Columns (a, b) and (c, d) of the linear part.
    Vector2 t;

    static Affine2 Translation(Vector2 offset) { return {1, 0, 0, 1, offset}; }
    static Affine2 Scaling(Vector2 scale) { return {scale.x, 0, 0, scale.y, {}}; }
    static Affine2 Rotation(float degrees);

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + t.x, b * p.x + d * p.y + t.y}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    /// Applies `other` first.
    Affine2 operator*(const Affine2& other) const;
    /// The identity for a placement that collapses to nothing.
    Affine2 Inverse() const;
    bool IsAxisAligned() const { return b == 0 && c == 0; }
};

} // namespace Vorlan
