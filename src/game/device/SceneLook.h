#pragma once

namespace Vorlan {

class GraphicsConfig;
class SceneObject;

/// Where a visuals config meets the renderer: the quality level, the fog and ambient light of
/// the scene, and a camera's background and far plane.
namespace SceneLook {

int Quality();
void SetQuality(int level);
void ApplyFogAndAmbient(const GraphicsConfig& config);
/// Clears to the sky, or to the high fog colour, and sees 40 m past the fog's end.
void ApplyToCamera(const GraphicsConfig& config, SceneObject& camera);

} // namespace SceneLook
} // namespace Vorlan
