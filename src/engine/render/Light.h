#pragma once

#include "engine/scene/Component.h"

namespace Vorlan {

/// The sun: a directional light that shines along its object's +z and casts soft shadows. The
/// first enabled one lights the world.
class Light : public Component {
public:
    void Describe(Fields& fields) override;

    /// The enabled sun, or null.
    static Ref<Light> Sun();

    Color color{1, 0.94f, 0.82f, 1};
    float intensity = 0.85f;
    bool shadows = true;
    /// How dark a full shadow is: 0 none, 1 only ambient light left.
    float shadowStrength = 0.75f;
    /// Shadows reach this far from the camera's focus; farther objects cast none.
    float shadowDistance = 30;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Vorlan
