/*
 * Keeps the game's side of a simulated body. Force calls gather sums in fields, which the physics
 * world, a friend of the class, can reach for its step. Enabling registers the body with the
 * world, and disabling or destroying it withdraws it, as long as a world exists. The pose is read
 * from Bullet once the body has been placed there, and from the scene object before that. Frozen
 * axes are read from JSON names and written back by a codec.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/PhysicsState.h"

#include <bit>

namespace Vorlan {

VORLAN_COMPONENT(Rigidbody);

namespace {

struct FreezeName {
    std::string_view name;
    Freeze axes;
};

constexpr FreezeName freezeNames[] = {
    {"None", Freeze::None},           {"PositionX", Freeze::PositionX},
    {"PositionY", Freeze::PositionY}, {"PositionZ", Freeze::PositionZ},
    {"RotationX", Freeze::RotationX}, {"RotationY", Freeze::RotationY},
    {"RotationZ", Freeze::RotationZ}, {"Position", Freeze::Position},
    {"Rotation", Freeze::Rotation},   {"All", Freeze::All},
};

} // namespace

// Starting from None makes null and an empty list both mean that nothing is frozen. A list passes
// each item through this same method and joins the bits: ["PositionY", "Rotation"] gives 2 | 56 =
// 58.
void Codec<Freeze>::Read(Freeze& value, const Json& json, const ReadContext& context) {
    value = Freeze::None;
    if (json.IsArray()) {
        for (const Json& item : json.Items()) {
            Freeze axes = Freeze::None;
            Read(axes, item, context);
            value = value | axes;
        }
        return;
    }
    if (json.IsNull())
        return;
    for (const FreezeName& known : freezeNames)
        if (known.name == json.AsString()) {
            value = known.axes;
            return;
        }
    throw JsonError("unknown axes \"" + json.AsString() + "\"");
}

Json Codec<Freeze>::Write(const Freeze& value) {
    Json list = Json::Array();
    // Group names are skipped, so each axis is written once: 58 becomes PositionY, RotationX,
    // RotationY and RotationZ. None has no bit set and gives an empty list, which Read turns back
    // into None.
    for (const FreezeName& known : freezeNames)
        if (std::has_single_bit(uint8_t(known.axes)) && Has(value, known.axes))
            list.Append(Json(known.name));
    return list;
}

Rigidbody::~Rigidbody() {
    if (_body && PhysicsWorld::Exists())
        PhysicsWorld::Get().Remove(*this);
}

void Rigidbody::Describe(Fields& fields) {
    fields("mass", mass);
    fields("drag", drag);
    fields("angularDrag", angularDrag);
    fields("useGravity", useGravity);
    fields("isKinematic", isKinematic);
    fields("detectCollisions", detectCollisions);
    fields("interpolate", interpolate);
    fields("constraints", constraints);
    // Bound to the field itself, so a value read into it does not raise _velocityChanged; OnEnable
    // does that.
    fields("velocity", _velocity);
}

void Rigidbody::OnEnable() {
    _velocityChanged = true; // a body that comes back keeps the velocity it had
    if (PhysicsWorld::Exists())
        PhysicsWorld::Get().Add(*this);
}

void Rigidbody::OnDisable() {
    if (_body && PhysicsWorld::Exists())
        PhysicsWorld::Get().Remove(*this);
}

void Rigidbody::OnHierarchyChanged() {
    if (_body && PhysicsWorld::Exists())
        PhysicsWorld::Get().MarkHierarchyChanged(*this);
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    _velocity = velocity;
    _velocityChanged = true;
}

void Rigidbody::SetAngularVelocity(Vector3 velocity) {
    _angularVelocity = velocity;
    _velocityChanged = true;
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (isKinematic)
        return;
    switch (mode) {
    case ForceMode::Force: _force += force; break;
    // Scaled by the mass at the time of the call, so that both modes share one sum: an
    // acceleration of 3 on a mass of 2 adds 6. Changing the mass later does not rescale it.
    case ForceMode::Acceleration: _force += force * mass; break;
    case ForceMode::Impulse: _impulse += force; break;
    case ForceMode::VelocityChange: _impulse += force * mass; break;
    }
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode) {
    if (isKinematic)
        return;
    AddForce(force, mode);
    const bool perMass = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    // About the centre of mass, which is where Bullet has the body.
    const Vector3 centre = _body && _body->body && _body->placedOnce
                               ? Detail::FromBullet(_body->body->getWorldTransform().getOrigin())
                               : Object().Position();
    // With an arm of (1, 0, 0), a force of (0, 2, 0) and a mass of 3, a per-mass mode gives (0, 0,
    // 6). The result goes straight into the sums, because AddTorque would turn those modes into a
    // direct change of velocity.
    const Vector3 torque = Cross(worldPoint - centre, perMass ? force * mass : force);
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration)
        _torque += torque;
    else
        _angularImpulse += torque;
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (isKinematic)
        return;
    switch (mode) {
    case ForceMode::Force: _torque += torque; break;
    case ForceMode::Impulse: _angularImpulse += torque; break;
    // These two ignore the body's inertia by their meaning, so they turn its velocity directly.
    case ForceMode::Acceleration:
        SetAngularVelocity(_angularVelocity + torque * Time::PhysicsStep);
        break;
    case ForceMode::VelocityChange: SetAngularVelocity(_angularVelocity + torque); break;
    }
}

void Rigidbody::MovePosition(Vector3 position) {
    if (isKinematic)
        _movePosition = position;
    else
        Object().SetPosition(position);
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    if (isKinematic)
        _moveRotation = rotation;
    else
        Object().SetRotation(rotation);
}

Vector3 Rigidbody::Position() const {
    // ObjectPose is used because Bullet's own transform sits at the centre of mass, not at the
    // object's origin.
    if (_body && _body->body && _body->placedOnce)
        return Detail::FromBullet(_body->ObjectPose().getOrigin());
    return Object().Position();
}

Quaternion Rigidbody::Rotation() const {
    if (_body && _body->body && _body->placedOnce)
        return Detail::FromBullet(_body->ObjectPose().getRotation());
    return Object().Rotation();
}

} // namespace Vorlan
