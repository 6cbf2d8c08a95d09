/*
 * Applies a quality level and a visuals config to whichever render objects exist at the time of
 * the call, and skips the ones that don't. The fog and ambient part writes scene-wide settings and
 * shader globals. The camera part writes to one camera, but also switches a keyword on the
 * renderer, so the last config applied decides that keyword for all cameras.
 */
#include "game/device/SceneLook.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "game/device/GraphicsConfig.h"

namespace Vorlan::SceneLook {
namespace {
/// The level in force while no renderer runs, as in tests without one.
int fallbackQuality = Renderer::High;
} // namespace

int Quality() { return Renderer::Exists() ? Renderer::Get().Quality() : fallbackQuality; }

void SetQuality(int level) {
    // Stored even while a renderer runs, so `Quality` still gives the last level set here once
    // that renderer is gone.
    fallbackQuality = level;
    if (Renderer::Exists())
        Renderer::Get().SetQuality(level);
}

void ApplyFogAndAmbient(const GraphicsConfig& config) {
    if (const Ref<RenderSettings> settings = RenderSettings::Active()) {
        settings->fog = config.Fog;
        settings->fogStart = config.FogStart;
        settings->fogEnd = config.FogEnd;
        settings->fogColor = config.FogColorHighDefault;
        settings->ambientMode = AmbientMode::Flat;
        settings->ambientSky = config.AmbiantColor;
    }
    if (!Renderer::Exists())
        return;
    Renderer& renderer = Renderer::Get();
    renderer.SetGlobal("_VerticalFogStart", config.FogVerticalStart);
    renderer.SetGlobal("_VerticalFogDistance", config.FogVerticalDistance);
    renderer.SetGlobal("_GradientFogColorHigh", config.FogColorHighDefault);
    renderer.SetGlobal("_GradientFogColorLow", config.FogColorLowDefault);
    renderer.SetGlobal("_GradientFogCenter", config.FogCenterDefault);
}

void ApplyToCamera(const GraphicsConfig& config, SceneObject& cameraObject) {
    // Comes before the camera check, so the keyword follows the config even when the object has no
    // camera.
    if (Renderer::Exists())
        Renderer::Get().SetKeyword("CUBE_FOG", config.Skybox);
    const Ref<Camera> camera = cameraObject.Get<Camera>();
    if (!camera)
        return;
    camera->clearFlags = config.Skybox ? CameraClear::Sky : CameraClear::SolidColor;
    if (!config.Skybox)
        camera->backgroundColor = config.FogColorHighDefault;
    // A fog that ends at 100 puts the far plane at 140.
    camera->farClipPlane = config.FogEnd + 40;
}

} // namespace Vorlan::SceneLook
