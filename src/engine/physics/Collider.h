#pragma once

#include "engine/scene/Component.h"

namespace Vorlan {

class Rigidbody;
class PhysicsWorld;

namespace Detail {
struct PhysicsShape;
}

/// A shape that takes part in physics: it blocks bodies, or, as a trigger, reports what overlaps
/// it. It belongs to the nearest `Rigidbody` on its object or above; without one it is static.
/// A solid collider of a body collides by the layer of the body's object; a trigger and a static
/// collider by the layer of their own object. Fields may change at any time: the world picks up
/// the new values before its next step.
class Collider : public Component {
public:
    ~Collider() override;
    void Describe(Fields& fields) override;

    /// Null for a static collider.
    Ref<Rigidbody> AttachedRigidbody() const;
    /// The box, aligned with the axes, that holds the shape where it stands now.
    Bounds GetBounds() const;
    /// The point of the shape nearest to `point`; `point` itself when it lies inside.
    Vector3 ClosestPoint(Vector3 point) const;
    /// The distance from `point` to the surface, negative inside, from the object's pose as it
    /// stands now: the grid graph scans with it between steps.
    virtual float SignedDistance(Vector3 point) const = 0;

    bool isTrigger = false;
    /// The middle of the shape, in the object's own space.
    Vector3 center;
    float friction = 0.6f;
    /// 0 keeps nothing of a bounce, 1 all of it.
    float bounciness = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnHierarchyChanged() override;

private:
    friend class PhysicsWorld;

    /// The half extents of the shape in its own space, before the object's scale.
    virtual Vector3 LocalHalfExtents() const = 0;

    Detail::PhysicsShape* _shape = nullptr; ///< Owned by the physics world while registered.
    uint32_t _serial = 0;                   ///< Orders pairs the same way on every run.
};

/// A box of `size` metres, scaled by its object.
class BoxCollider final : public Collider {
public:
    void Describe(Fields& fields) override;

    Vector3 size = Vector3::One;

    float SignedDistance(Vector3 point) const override;

private:
    Vector3 LocalHalfExtents() const override { return size / 2; }
};

/// A ball, scaled by the largest axis of its object's scale.
class SphereCollider final : public Collider {
public:
    void Describe(Fields& fields) override;

    float radius = 0.5f;

    float SignedDistance(Vector3 point) const override;

private:
    Vector3 LocalHalfExtents() const override { return Vector3::One * radius; }
};

/// A pill along one of its object's axes: `height` end to end, caps included.
class CapsuleCollider final : public Collider {
public:
    enum class Axis { X, Y, Z };

    void Describe(Fields& fields) override;

    float radius = 0.5f;
    float height = 2;
    Axis direction = Axis::Y;

    float SignedDistance(Vector3 point) const override;

private:
    Vector3 LocalHalfExtents() const override;
};

} // namespace Vorlan
