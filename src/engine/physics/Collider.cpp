/*
 * Holds the geometry of the collider shapes and their registration with the physics world. Closest
 * points and signed distances move the query into a frame that is centred on the shape and turned
 * with it but not scaled, so lengths there are already in world units; the object's scale goes
 * into the half extents and radii instead. These are computed from the object's pose at the time
 * of the call, not from the world's own record of the shape. Enabling a collider adds it to the
 * world, and disabling or destroying it takes it out.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsState.h"

#include <algorithm>

namespace Vorlan {

VORLAN_COMPONENT(BoxCollider);
VORLAN_COMPONENT(SphereCollider);
VORLAN_COMPONENT(CapsuleCollider);

namespace {

Vector3 Abs(Vector3 v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }
float Largest(Vector3 v) { return std::max({v.x, v.y, v.z}); }

/// A point in the collider's frame: centred on the shape, turned with the object, not scaled.
Vector3 ToShape(const Collider& collider, Vector3 point) {
    const SceneObject& object = collider.Object();
    return object.Rotation().Inverse() * (point - object.TransformPoint(collider.center));
}

// Undoes `ToShape`: the offset is only turned, since scale has already gone into it.
Vector3 FromShape(const Collider& collider, Vector3 local) {
    const SceneObject& object = collider.Object();
    return object.TransformPoint(collider.center) + object.Rotation() * local;
}

/// The capsule's inner segment, from its middle, and its radius, both scaled.
struct CapsuleAxis {
    Vector3 half;
    float radius;
};

CapsuleAxis MeasureCapsule(const CapsuleCollider& capsule) {
    const Vector3 scale = Abs(capsule.Object().Scale());
    const int axis = int(capsule.direction);
    const float along = axis == 0 ? scale.x : (axis == 1 ? scale.y : scale.z);
    // The radius follows the larger of the two scales across the axis, so the capsule stays round
    // under an uneven scale.
    const float across =
        axis == 0 ? std::max(scale.y, scale.z)
                  : (axis == 1 ? std::max(scale.x, scale.z) : std::max(scale.x, scale.y));
    const float radius = std::abs(capsule.radius) * across;
    // A radius of 0.5 and a height of 2, scaled by 2 along the axis, leave 4 / 2 - 0.5 = 1.5. A
    // capsule shorter than its two caps gets 0 and becomes a ball.
    const float half = std::max(std::abs(capsule.height) * along / 2 - radius, 0.f);
    Vector3 direction;
    (axis == 0 ? direction.x : (axis == 1 ? direction.y : direction.z)) = half;
    return {direction, radius};
}

// The segment runs from `-half` to `half`, so the clamped factor is the place along it and 0 the
// middle. `length` is squared, which makes the division yield that factor directly.
Vector3 ClosestOnSegment(Vector3 point, Vector3 half) {
    const float length = half.SquaredLength();
    if (length <= 0)
        return {};
    return half * Clamp(Dot(point, half) / length, -1, 1);
}

} // namespace

Collider::~Collider() {
    // The world may be gone before its colliders are, so it is asked for only while it exists.
    if (_shape && PhysicsWorld::Exists())
        PhysicsWorld::Get().Remove(*this);
}

void Collider::Describe(Fields& fields) {
    fields("isTrigger", isTrigger);
    fields("center", center);
    fields("friction", friction);
    fields("bounciness", bounciness);
}

void Collider::OnEnable() {
    if (PhysicsWorld::Exists())
        PhysicsWorld::Get().Add(*this);
}

void Collider::OnDisable() {
    if (_shape && PhysicsWorld::Exists())
        PhysicsWorld::Get().Remove(*this);
}

void Collider::OnHierarchyChanged() {
    if (_shape && PhysicsWorld::Exists())
        PhysicsWorld::Get().MarkHierarchyChanged(*this);
}

// A registered collider answers with the body that the world has recorded for it. Otherwise the
// parents are climbed to the first enabled body; a disabled one is passed over.
Ref<Rigidbody> Collider::AttachedRigidbody() const {
    if (_shape)
        return _shape->body ? _shape->body->rigidbody : nullptr;
    for (const SceneObject* object = &Object(); object; object = object->Parent())
        if (const Ref<Rigidbody> body = object->Get<Rigidbody>(); body && body->IsEnabled())
            return body;
    return nullptr;
}

Bounds Collider::GetBounds() const {
    const SceneObject& object = Object();
    Vector3 half = LocalHalfExtents() * Abs(object.Scale());
    // A ball grows by the largest scale on all axes, not by each axis on its own.
    if (dynamic_cast<const SphereCollider*>(this))
        half = Vector3::One * (std::abs(LocalHalfExtents().x) * Largest(Abs(object.Scale())));
    const Quaternion rotation = object.Rotation();
    // Sums how far each turned half axis reaches along the world's axes. A half extent of 1 on
    // each axis, turned 45 degrees about y, reaches 0.71 + 0.71 = 1.41 along x. For a turned ball
    // the box is looser than it need be.
    const Vector3 extent = Abs(rotation * Vector3(half.x, 0, 0)) +
                           Abs(rotation * Vector3(0, half.y, 0)) +
                           Abs(rotation * Vector3(0, 0, half.z));
    const Vector3 middle = object.TransformPoint(center);
    return {middle - extent, middle + extent};
}

Vector3 Collider::ClosestPoint(Vector3 point) const {
    // Past this only outside points remain, so `local - core` further down is never zero and has a
    // direction.
    if (SignedDistance(point) <= 0)
        return point;
    const Vector3 local = ToShape(*this, point);
    if (const auto* box = dynamic_cast<const BoxCollider*>(this)) {
        const Vector3 half = Abs(box->size * Object().Scale()) / 2;
        // With half extents of 1, the local point (3, 0.5, -2) goes to (1, 0.5, -1).
        return FromShape(*this, {Clamp(local.x, -half.x, half.x), Clamp(local.y, -half.y, half.y),
                                 Clamp(local.z, -half.z, half.z)});
    }
    // Round shapes are a core swollen by a radius: the nearest point of the inner segment for a
    // capsule, the centre for a ball.
    Vector3 core;
    float radius = 0;
    if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(this)) {
        const CapsuleAxis axis = MeasureCapsule(*capsule);
        core = ClosestOnSegment(local, axis.half);
        radius = axis.radius;
    } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(this)) {
        radius = std::abs(sphere->radius) * Largest(Abs(Object().Scale()));
    }
    return FromShape(*this, core + (local - core).Normalized() * radius);
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("size", size);
}

float BoxCollider::SignedDistance(Vector3 point) const {
    const Vector3 half = Abs(size * Object().Scale()) / 2;
    // Each part of `q` is the distance past a pair of faces, negative between them. With half
    // extents of 1, the local point (4, 5, 0) gives (3, 4, -1) and a distance of 5, while (0.5, 0,
    // 0) gives -0.5, the way to the nearest face.
    const Vector3 q = Abs(ToShape(*this, point)) - half;
    const Vector3 outside(std::max(q.x, 0.f), std::max(q.y, 0.f), std::max(q.z, 0.f));
    return outside.Length() + std::min(Largest(q), 0.f);
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", radius);
}

float SphereCollider::SignedDistance(Vector3 point) const {
    return ToShape(*this, point).Length() - std::abs(radius) * Largest(Abs(Object().Scale()));
}

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", radius);
    fields("height", height);
    fields("direction", direction);
}

float CapsuleCollider::SignedDistance(Vector3 point) const {
    const CapsuleAxis axis = MeasureCapsule(*this);
    const Vector3 local = ToShape(*this, point);
    // With the default radius and height the inner segment ends at 0.5, so a point 2 above the
    // middle is 1.5 - 0.5 = 1 away.
    return (local - ClosestOnSegment(local, axis.half)).Length() - axis.radius;
}

Vector3 CapsuleCollider::LocalHalfExtents() const {
    Vector3 half = Vector3::One * radius;
    // Never less than the radius, in line with `MeasureCapsule`: a height of 0.4 with a radius of
    // 0.5 still reaches 0.5.
    const float along = std::max(height / 2, radius);
    (direction == Axis::X ? half.x : (direction == Axis::Y ? half.y : half.z)) = along;
    return half;
}

} // namespace Vorlan
