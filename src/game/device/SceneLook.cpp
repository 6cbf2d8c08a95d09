#include "game/device/SceneLook.h"

#include "engine/render/Renderer.h"
#include "game/device/GraphicsConfig.h"

namespace Vorlan::SceneLook {
namespace {
/// The level in force while no renderer runs, as in tests without one.
int fallbackQuality = Renderer::High;
} // namespace

int Quality() { return Renderer::Exists() ? Renderer::Get().Quality() : fallbackQuality; }

void SetQuality(int level) {
    fallbackQuality = level;
    if (Renderer::Exists())
        Renderer::Get().SetQuality(level);
}

void ApplyFogAndAmbient(const GraphicsConfig& config) {
    if (!Renderer::Exists())
        return;
    Renderer& renderer = Renderer::Get();
    renderer.SetGlobal("_VerticalFogStart", config.FogVerticalStart);
    renderer.SetGlobal("_VerticalFogDistance", config.FogVerticalDistance);
    renderer.SetGlobal("_GradientFogColorHigh", config.FogColorHighDefault);
    renderer.SetGlobal("_GradientFogColorLow", config.FogColorLowDefault);
    renderer.SetGlobal("_GradientFogCenter", config.FogCenterDefault);
}

void ApplyToCamera(const GraphicsConfig& config, SceneObject&) {
    if (Renderer::Exists())
        Renderer::Get().SetKeyword("CUBE_FOG", config.Skybox);
}

} // namespace Vorlan::SceneLook
