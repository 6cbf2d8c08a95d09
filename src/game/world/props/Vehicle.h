#pragma once

#include "engine/scene/Component.h"

namespace Vorlan {

class GameConfig;
class ParticleEmitter;
class Rigidbody;
class TrailRenderer;
class VehicleDamage;
class VehicleVisual;

/// A physics car that steers toward an input direction, grips the road while its ground ray hits,
/// turns itself upright in the air, and drives only while someone sits in it. Its model's front
/// points along its local -z.
class Vehicle : public Component {
public:
    void Describe(Fields& fields) override;

    bool Occupied() const { return _occupied; }
    bool Drivable() const { return _drivable; }
    bool HasTraction() const { return _hasTranction; }
    float Health() const { return float(_health); }
    float Speed() const;
    Ref<class VehicleVisual> VehicleVisual() const { return _visuals; }
    Ref<class VehicleDamage> VehicleDamage() const { return _vehicleDamage; }
    Ref<Rigidbody> RigidBody() const { return _rigidBody; }

    void MoveInDirection(Vector3 direction);
    void SetOccupied(bool occupied) { _occupied = occupied; }
    void SetDriveable(bool drivable) { _drivable = drivable; }
    /// Whether a ray down from the car, 1.2 m long, hits anything.
    bool DetectTraction() const;
    /// The wheel models do not turn yet.
    void TurnFrontWheels(float /*turnAmount*/) {}

protected:
    void OnCreate() override;
    void Update() override;
    void PhysicsUpdate() override;

private:
    bool _occupied = false;
    bool _drivable = true;
    bool _hasTranction = false;
    Ref<class VehicleVisual> _visuals;
    Ref<Rigidbody> _rigidBody;
    float _acceleration = 15;
    float _maxSpeed = 15;
    float _brakeDamping = 0.01f;
    int _health = 120;
    Ref<class VehicleDamage> _vehicleDamage;
    Ref<SceneObject> _frontLeftWheel, _frontRightWheel;
    Ref<ParticleEmitter> _exhaustVFX;
    GameConfig* _gameConfig = nullptr;
    Vector3 _lastRotation;
    float _lastSpeed = 0;
};

/// Counts the hard knocks a vehicle takes; past its health it catches fire and, ten seconds later,
/// explodes once.
class VehicleDamage : public Component {
public:
    void Describe(Fields& fields) override;

    float DamageTaken() const { return _damageTaken; }
    bool Exploded() const { return _exploded; }
    bool MaxDamageReached() const;
    /// No damage and not exploded; the fire burns on and the car stays undrivable.
    void Reset();
    void Explode();

protected:
    void OnStart() override;
    void OnContact(const Contact& contact) override;

private:
    Routine ExplodeRoutine();

    Ref<Vehicle> _vehicle;
    float _damageTaken = 0;
    bool _exploded = false;
};

/// The looks of a vehicle: tyre tracks behind each tyre, the engine fire and the explosion, all
/// from the prefabs config.
class VehicleVisual : public Component {
public:
    void Describe(Fields& fields) override;

    bool FieldsValid() const;
    void ShowEngineFire(bool show);
    void Explode();
    Ref<ParticleEmitter> EngineFire() const { return _engineFire; }

protected:
    void OnStart() override;

private:
    Ref<SceneObject> _vehicleBody;
    Ref<SceneObject> _enginePosition;
    std::vector<Ref<SceneObject>> _tires;
    std::vector<Ref<TrailRenderer>> _tireTracks;
    Ref<ParticleEmitter> _engineFire;
};

} // namespace Vorlan
