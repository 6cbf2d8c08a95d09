#pragma once

#include "engine/base/Math.h"

#include <span>

namespace Vorlan {

class Collider;
class Rigidbody;
class SceneObject;

/// Geometry for characters and level pieces that move in a plane: the plane is the y-z plane of
/// an axis helper, whose local x axis is the one that is locked.
namespace CharacterUtils {

/// Takes the part of the body's velocity that runs along the helper's x axis away.
void LockVelocityToAxis(Rigidbody& body, const SceneObject& axisHelper);
/// Moves the object onto the helper's y-z plane.
void LockTransformToAxis(SceneObject& transform, const SceneObject& axisHelper);
/// Turns the object to face along its forward flattened into the helper's y-z plane, with the
/// helper's right as up, then a quarter turn about its own forward.
void LockTransformForwardToAxis(SceneObject& transform, const SceneObject& axisHelper);
/// The same with the axes of a rotation.
void LockTransformForwardToAxis(SceneObject& transform, Quaternion rotation);
/// The union of the colliders' boxes; none gives an empty box, with an error.
Bounds GetBoundsFromColliders(std::span<Collider* const> colliders);
/// Destroys every child, the last first.
void DestoryAllChildren(SceneObject& transform);

} // namespace CharacterUtils
} // namespace Vorlan
