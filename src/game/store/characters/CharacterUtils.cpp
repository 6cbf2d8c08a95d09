/*
 * Projects velocities, positions and facings onto the plane across a helper's right axis, and
 * offers helpers for collider bounds and child removal. Nothing is remembered between calls: each
 * lock corrects the object once, so one that should last has to be applied again after the object
 * moves.
 */
#include "game/store/characters/CharacterUtils.h"

#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

namespace Vorlan::CharacterUtils {

void LockVelocityToAxis(Rigidbody& body, const SceneObject& axisHelper) {
    const Vector3 axis = axisHelper.Right();
    const Vector3 velocity = body.Velocity();
    // With the axis (1, 0, 0), a velocity of (3, 1, 2) has a dot product of 3 and becomes (0, 1,
    // 2). The axis must have unit length for this to remove exactly that part.
    body.SetVelocity(velocity - axis * Dot(velocity, axis));
}

void LockTransformToAxis(SceneObject& transform, const SceneObject& axisHelper) {
    // Working in the helper's local space puts the plane through the helper's own origin, not the
    // world's.
    Vector3 local = axisHelper.InverseTransformPoint(transform.Position());
    local.x = 0;
    transform.SetPosition(axisHelper.TransformPoint(local));
}

void LockTransformForwardToAxis(SceneObject& transform, const SceneObject& axisHelper) {
    LockTransformForwardToAxis(transform, axisHelper.Rotation());
}

void LockTransformForwardToAxis(SceneObject& transform, Quaternion rotation) {
    const Vector3 axis = rotation * Vector3::Right;
    Vector3 forward = transform.Forward();
    forward -= axis * Dot(forward, axis);
    transform.SetRotation(Quaternion::LookRotation(forward, axis) *
                          Quaternion::AngleAxis(90, Vector3::Forward));
}

Bounds GetBoundsFromColliders(std::span<Collider* const> colliders) {
    Bounds bounds;
    bool any = false;
    for (const Collider* collider : colliders) {
        if (!collider)
            continue;
        // The first box replaces the default one instead of growing it, so the default's extent
        // never enters the union.
        if (any) {
            bounds.Encapsulate(collider->GetBounds());
        } else {
            bounds = collider->GetBounds();
            any = true;
        }
    }
    if (!any)
        Log::Error("Could not calculate bounds");
    return bounds;
}

void DestoryAllChildren(SceneObject& transform) {
    // Iterates over a copy of the list, so that destroying a child cannot disturb the loop.
    const std::vector<SceneObject*> children = transform.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        (*child)->Destroy();
}

} // namespace Vorlan::CharacterUtils
