#pragma once

#include "engine/scene/Component.h"

namespace Vorlan {

/// Flat ambient light, or a hemisphere from the sky colour above to the ground colour below.
enum class AmbientMode { Flat, Hemisphere };

/// The look of a scene's air: fog, the gradient sky and the ambient light. The last enabled one
/// in the loaded scenes applies; without one, the defaults below do.
///
/// Besides these fields, the shader reads these globals of `Renderer::SetGlobal` for a height fog
/// over the linear one: "_VerticalFogStart" and "_VerticalFogDistance" (metres; a distance of 0
/// turns it off), "_GradientFogColorHigh", "_GradientFogColorLow" and "_GradientFogCenter" (fog
/// colour from low to high over the screen's height). With the keyword "CUBE_FOG" set, fog takes
/// the sky's colour in each direction instead.
class RenderSettings : public Component {
public:
    void Describe(Fields& fields) override;

    /// The one that applies, or null.
    static Ref<RenderSettings> Active();
    /// The one that applies, made on an object of its own when there is none, so that game code
    /// can set the look without a scene that has one.
    static RenderSettings& Ensure();

    bool fog = true;
    Color fogColor{0.98f, 0.88f, 0.78f, 1};
    float fogStart = 30;
    float fogEnd = 80;

    AmbientMode ambientMode = AmbientMode::Hemisphere;
    Color ambientSky{0.72f, 0.76f, 0.86f, 1};
    Color ambientGround{0.62f, 0.52f, 0.44f, 1};
    float ambientIntensity = 0.6f;

    Color skyTop{0.42f, 0.66f, 0.92f, 1};
    Color skyHorizon{1, 0.9f, 0.8f, 1};
    Color skyBottom{0.93f, 0.8f, 0.7f, 1};

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Vorlan
