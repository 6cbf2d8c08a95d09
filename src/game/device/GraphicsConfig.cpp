/*
 * Ties each look setting to the name it has in asset data; a map's look is the same list plus an
 * id.
 */
#include "game/device/GraphicsConfig.h"

namespace Vorlan {

VORLAN_CONFIG(GraphicsConfig);
VORLAN_CONFIG(VisualsConfig);

void GraphicsConfig::Describe(Fields& fields) {
    // The keys must match the asset data letter for letter, spelling included, so renaming one
    // here means renaming it there too.
    fields("AmbiantColor", AmbiantColor);
    fields("LightingOveride", LightingOveride);
    fields("LightDirection", LightDirection);
    fields("LightIntensity", LightIntensity);
    fields("Shadows", Shadows);
    fields("ShadowIntensity", ShadowIntensity);
    fields("Fog", Fog);
    fields("FogColorHighDefault", FogColorHighDefault);
    fields("FogColorLowDefault", FogColorLowDefault);
    fields("FogCenterDefault", FogCenterDefault);
    fields("FogStart", FogStart);
    fields("FogEnd", FogEnd);
    fields("Skybox", Skybox);
    fields("FogVerticalStart", FogVerticalStart);
    fields("FogVerticalDistance", FogVerticalDistance);
}

void VisualsConfig::Describe(Fields& fields) {
    // Without this call a map's look would read only its id and keep the default light and fog.
    GraphicsConfig::Describe(fields);
    fields("ID", ID);
}

} // namespace Vorlan
