#pragma once

#include "engine/scene/Component.h"

namespace Vorlan {

class PhysicsWorld;

namespace Detail {
struct PhysicsBody;
}

enum class ForceMode {
    Force,          ///< Newtons, spread over the next step.
    Acceleration,   ///< Metres a second squared over the next step, whatever the mass.
    Impulse,        ///< Newton seconds, at once.
    VelocityChange, ///< Metres a second, at once, whatever the mass.
};

/// Axes along which a body may not move or about which it may not turn.
enum class Freeze : uint8_t {
    None = 0,
    PositionX = 1,
    PositionY = 2,
    PositionZ = 4,
    RotationX = 8,
    RotationY = 16,
    RotationZ = 32,
    Position = 7,
    Rotation = 56,
    All = 63,
};
constexpr Freeze operator|(Freeze a, Freeze b) { return Freeze(uint8_t(a) | uint8_t(b)); }
constexpr bool Has(Freeze set, Freeze axes) { return (uint8_t(set) & uint8_t(axes)) != 0; }

/// In content, one name or a list of them: `["PositionY", "Rotation"]`.
template <> struct Codec<Freeze> {
    static void Read(Freeze& value, const Json& json, const ReadContext& context);
    static Json Write(const Freeze& value);
};

/// Makes its object a body that the physics moves: the colliders on the object and below it, down
/// to the next body, are its shape. A kinematic body goes where its object is put, or where
/// `MovePosition` sends it, and pushes dynamic bodies aside without being pushed.
/// Angular velocities are radians a second, about each axis.
class Rigidbody final : public Component {
public:
    ~Rigidbody() override;
    void Describe(Fields& fields) override;

    Vector3 Velocity() const { return _velocity; }
    void SetVelocity(Vector3 velocity);
    Vector3 AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(Vector3 velocity);

    /// Does nothing to a kinematic body.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

    /// A kinematic body moves there during the next step, carrying what it pushes; any other body
    /// is placed there at once.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    /// Where the simulation has the body, which may lie ahead of its interpolated object.
    Vector3 Position() const;
    Quaternion Rotation() const;

    /// Kilograms.
    float mass = 1;
    /// Slowing of the velocity, per second: 0 for none.
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    /// Off: the body and its colliders leave the physics world until it is turned on again.
    bool detectCollisions = true;
    /// Poses the object between the last two steps for each frame, so that it moves smoothly.
    bool interpolate = false;
    Freeze constraints = Freeze::None;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnHierarchyChanged() override;

private:
    friend class PhysicsWorld;

    Detail::PhysicsBody* _body = nullptr; ///< Owned by the physics world while registered.
    Vector3 _velocity, _angularVelocity;
    Vector3 _force, _torque; ///< Gathered for the next step.
    Vector3 _impulse, _angularImpulse;
    bool _velocityChanged = false; ///< Set by the game since the last step.
    std::optional<Vector3> _movePosition;
    std::optional<Quaternion> _moveRotation;
};

} // namespace Vorlan
