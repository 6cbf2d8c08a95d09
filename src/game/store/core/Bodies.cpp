/*
 * Changes physics bodies and colliders through free functions that look the component up on each
 * call and keep no state. Where an object lacks the component, setters skip it and queries return
 * a neutral value, so callers need no test of their own; SetTriggerSphere instead adds what is
 * missing. OutsideBox builds on BoxContains, and both measure in the object's local space.
 */
#include "game/store/core/Bodies.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>

namespace Vorlan::Bodies {

void SetKinematic(SceneObject& object, bool kinematic) {
    if (const Ref<Rigidbody> body = object.Get<Rigidbody>())
        body->isKinematic = kinematic;
}

void SetCollisions(SceneObject& object, bool collide) {
    if (const Ref<Rigidbody> body = object.Get<Rigidbody>())
        body->detectCollisions = collide;
    // The body sits on the object itself, but colliders come from the whole subtree. Triggers are
    // passed over so that switching solid contact off leaves detection zones working.
    for (const Ref<Collider>& collider : object.GetAllInChildren<Collider>())
        if (!collider->isTrigger)
            collider->SetEnabled(collide);
}

void Throw(SceneObject& object, Vector3 impulse, Vector3 angularVelocity) {
    if (const Ref<Rigidbody> body = object.Get<Rigidbody>()) {
        body->AddForce(impulse, ForceMode::Impulse);
        // Converts degrees to radians, so 180 becomes Pi. SetAngularVelocity below passes its
        // value on unconverted.
        body->SetAngularVelocity(angularVelocity * (Pi / 180));
    }
}

Vector3 Velocity(const SceneObject& object) {
    const Ref<Rigidbody> body = object.Get<Rigidbody>();
    return body ? body->Velocity() : Vector3();
}

void SetVelocity(SceneObject& object, Vector3 velocity) {
    if (const Ref<Rigidbody> body = object.Get<Rigidbody>())
        body->SetVelocity(velocity);
}

void SetAngularVelocity(SceneObject& object, Vector3 velocity) {
    if (const Ref<Rigidbody> body = object.Get<Rigidbody>())
        body->SetAngularVelocity(velocity);
}

void FreezeHeight(SceneObject& object, bool frozen) {
    // This assigns the whole mask, so any other constraint set on the body before is lost.
    if (const Ref<Rigidbody> body = object.Get<Rigidbody>())
        body->constraints = frozen ? Freeze::Rotation | Freeze::PositionY : Freeze::Rotation;
}

SceneObject& ObjectOf(Collider& collider) { return collider.Object(); }

int64_t StepCount() { return PhysicsWorld::Exists() ? PhysicsWorld::Get().StepCount() : 0; }

void SetTriggerSphere(SceneObject& object, float radius) {
    Ref<SphereCollider> sphere = object.Get<SphereCollider>();
    if (!sphere)
        sphere = &object.Add<SphereCollider>();
    sphere->isTrigger = true;
    // A radius of 0 is still applied; a negative one leaves the sphere's size alone.
    if (radius >= 0)
        sphere->radius = radius;
}

void EnableTriggerSphere(SceneObject& object, bool enabled) {
    if (const Ref<SphereCollider> sphere = object.Get<SphereCollider>())
        sphere->SetEnabled(enabled);
}

void SetTriggerBox(SceneObject& object, bool enabled) {
    if (const Ref<BoxCollider> box = object.Get<BoxCollider>()) {
        box->isTrigger = true;
        box->SetEnabled(enabled);
    }
}

Vector3 OutsideBox(const SceneObject& object, Vector3 point, float margin) {
    const Ref<BoxCollider> box = object.Get<BoxCollider>();
    if (!box || !BoxContains(object, point))
        return point;
    Vector3 local = object.InverseTransformPoint(point) - box->center;
    // With half extents of 2 and a local point at x 1.5, z 0, the distances are 0.5, 3.5, 2 and
    // 1.7, so the +x side wins and x becomes 2 + margin. From the centre they are 2, 2, 2 and 1.7:
    // the 0.3 taken off the last makes -z win.
    const Vector3 half = box->size / 2;
    const float sides[4] = {half.x - local.x, half.x + local.x, half.z - local.z,
                            half.z + local.z - 0.3f};
    const int nearest = int(std::min_element(sides, sides + 4) - sides);
    switch (nearest) {
    case 0: local.x = half.x + margin; break;
    case 1: local.x = -half.x - margin; break;
    case 2: local.z = half.z + margin; break;
    default: local.z = -half.z - margin; break;
    }
    // The original height is put back last, since the transform of a tilted object would shift it.
    return object.TransformPoint(local + box->center).WithY(point.y);
}

bool BoxContains(const SceneObject& object, Vector3 point) {
    const Ref<BoxCollider> box = object.Get<BoxCollider>();
    if (!box)
        return false;
    // Working in local space tests a rotated box along its own axes. A point exactly on a face
    // counts as inside.
    const Vector3 local = object.InverseTransformPoint(point) - box->center;
    const Vector3 half = box->size / 2;
    return std::abs(local.x) <= half.x && std::abs(local.y) <= half.y &&
           std::abs(local.z) <= half.z;
}

} // namespace Vorlan::Bodies
