#pragma once

#include "engine/base/Color.h"
#include "engine/content/ConfigAsset.h"

namespace Vorlan {

/// How a scene looks: ambient light, the sun, fog and sky. The defaults are a new asset's; the
/// shipped values are in content/config/.
class GraphicsConfig : public ConfigAsset {
public:
    void Describe(Fields& fields) override;

    Color AmbiantColor = Color::Clear;
    /// The map's sun takes these when set.
    bool LightingOveride = false;
    Vector3 LightDirection{120, 100, 10};
    float LightIntensity = 1;
    bool Shadows = false;
    float ShadowIntensity = 0.6f;
    bool Fog = true;
    Color FogColorHighDefault{1, 0, 0, 1};
    Color FogColorLowDefault{0, 0, 1, 1};
    float FogCenterDefault = 0.5f;
    float FogStart = 30;
    float FogEnd = 80;
    bool Skybox = false;
    float FogVerticalStart = -10;
    float FogVerticalDistance = 0;
};

/// The look of one map, which a map scene carries.
class VisualsConfig : public GraphicsConfig {
public:
    void Describe(Fields& fields) override;

    std::string ID = "none";
};

} // namespace Vorlan
