#pragma once

#include "engine/base/Math.h"

namespace Vorlan {

class Collider;
class SceneObject;

/// The few things the store asks of an object's physics body and colliders. Held goods have their
/// body switched off, since hundreds of them in the physics world would slow every step.
namespace Bodies {

/// A kinematic body moves only where code puts it.
void SetKinematic(SceneObject& object, bool kinematic);
/// Switches the colliders of the object and its descendants, triggers excepted.
void SetCollisions(SceneObject& object, bool collide);
/// Gives the body a kick, as an impulse, and a spin in degrees per second.
void Throw(SceneObject& object, Vector3 impulse, Vector3 angularVelocity);
Vector3 Velocity(const SceneObject& object);
void SetVelocity(SceneObject& object, Vector3 velocity);
void SetAngularVelocity(SceneObject& object, Vector3 velocity);
/// Freezes the body's height, or frees it again; rotation stays frozen either way.
void FreezeHeight(SceneObject& object, bool frozen);

/// Physics steps so far, so that a rule reported by several colliders acts once a step.
int64_t StepCount();

/// The object that a trigger or contact reports.
SceneObject& ObjectOf(Collider& collider);

/// Gives the object a trigger sphere, adding one when it has none. A radius below 0 keeps the
/// radius it has.
void SetTriggerSphere(SceneObject& object, float radius);
void EnableTriggerSphere(SceneObject& object, bool enabled);
/// Makes the object's box collider a trigger, and switches it.
void SetTriggerBox(SceneObject& object, bool enabled);
/// The nearest point outside the object's box collider, `margin` beyond its side, at the same
/// height; the side toward the camera (-z) wins near ties. `point` itself when it is outside.
Vector3 OutsideBox(const SceneObject& object, Vector3 point, float margin);
/// Whether a world point lies inside the object's box collider.
bool BoxContains(const SceneObject& object, Vector3 point);

} // namespace Bodies
} // namespace Vorlan
