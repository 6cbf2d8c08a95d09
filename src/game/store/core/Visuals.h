#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"

#include <string_view>

namespace Vorlan {

class SceneObject;

/// The few things the store asks of the renderer and the UI toolkit, in one place.
namespace Visuals {

/// The main camera's forward direction, or straight ahead and down when there is none.
Vector3 CameraForward();
/// The main camera's position.
Vector3 CameraPosition();
/// Writes the text of the object's label.
void SetText(SceneObject& object, std::string_view text);
void SetSprite(SceneObject& object, std::string_view sprite);
/// The opacity of the object's canvas group.
void SetAlpha(SceneObject& object, float alpha);
float Alpha(const SceneObject& object);
/// The fill of a radial image, 0 to 1.
void SetFill(SceneObject& object, float fill);
float Fill(const SceneObject& object);
/// Starts a particle effect on the object, when it has one.
void PlayEffect(SceneObject& object);
/// Sets a float of the object's material, such as a belt's scrolling speed.
void SetMaterialFloat(SceneObject& object, std::string_view name, float value);
/// Plays a clip of the object's animator on a layer, with a cross-fade and a speed.
void PlayClip(SceneObject& object, std::string_view clip, int layer, float fade, float speed);
void StopLayer(SceneObject& object, int layer);

} // namespace Visuals
} // namespace Vorlan
