#pragma once

#include "engine/base/Math.h"

namespace Vorlan {

class SceneObject;

/// The motions that the store's screens share, so that every screen answers alike.
namespace ScreenAnimations {

/// Fades the object's canvas group from 0 to 1.
void FadeIn(SceneObject& object, float seconds, float delay);
/// Places the panel at `from` and slides it across to x = 0 with an overshoot.
void SlideInFrom(SceneObject& object, Vector2 from, float seconds);
/// Shows a stamp that lands with a bounce.
void Stamp(SceneObject& object);
/// Springs the object's scale out by `amount` and back.
void Punch(SceneObject& object, float amount, float seconds, int vibrato);

} // namespace ScreenAnimations
} // namespace Vorlan
