#pragma once

#include "engine/scene/Component.h"

namespace Vorlan {

class Rigidbody;
class PhysicsWorld;

namespace Detail {
struct PhysicsJoint;
}

/// Ties the body on its object to `connectedBody`, or to a fixed point of the world when that is
/// null. The joint forms where the two stand when it is first stepped. Destroy the component to
/// let go.
class Joint : public Component {
public:
    ~Joint() override;
    void Describe(Fields& fields) override;

    /// Whether the joint has broken under `breakForce`. A broken joint stays broken.
    bool IsBroken() const { return _broken; }

    Ref<Rigidbody> connectedBody;
    /// Where it holds, in the object's own space.
    Vector3 anchor;
    /// Newtons: a pull that is stronger breaks it. The default never breaks.
    float breakForce = 1e30f;
    /// Whether the two bodies still collide with each other.
    bool enableCollision = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    Detail::PhysicsJoint* _joint = nullptr; ///< Owned by the physics world while registered.
    bool _broken = false;
};

/// Holds the two bodies in their pose to each other.
class FixedJoint final : public Joint {};

/// Lets the body turn about `axis` (the object's own space) only, within the limits if used.
class HingeJoint final : public Joint {
public:
    void Describe(Fields& fields) override;

    Vector3 axis = Vector3::Right;
    bool useLimits = false;
    float minAngle = -90; ///< Degrees.
    float maxAngle = 90;
};

/// A ball joint for a ragdoll limb: it twists about `axis` within `twistLimit` either way, and
/// swings off it within `swingLimit` toward `swingAxis` and `swing2Limit` across. Degrees.
class CharacterJoint final : public Joint {
public:
    void Describe(Fields& fields) override;

    Vector3 axis = Vector3::Right;
    Vector3 swingAxis = Vector3::Up;
    float twistLimit = 20;
    float swingLimit = 40;
    float swing2Limit = 40;
};

} // namespace Vorlan
