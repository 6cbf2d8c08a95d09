#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace Vorlan {

class Collider;
class Rigidbody;

/// Two solid colliders that began to touch, as told to one of them: `thisCollider` is the
/// listener's side and `other` the far side.
struct Contact {
    Ref<Collider> thisCollider;
    Ref<Collider> other;
    /// The far side's body, or null when it is static.
    Ref<Rigidbody> otherRigidbody;
    /// Where they touch, in the world.
    Vector3 point;
    /// Points from the other collider toward this one.
    Vector3 normal;
    /// The velocity of this side less that of the other, in metres a second.
    Vector3 relativeVelocity;
};

} // namespace Vorlan
