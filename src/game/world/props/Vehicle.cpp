/*
 * Drives a car by forces on its rigidbody, wears it down by collisions and shows the results. The
 * frame update refreshes traction, which steering and the physics step then read to choose between
 * road and air behaviour. Hard contacts add up in the damage component until they pass the
 * vehicle's health; a delayed routine then has the visual component play the explosion, takes away
 * the ability to drive and throws the body upward. References left empty on the vehicle are looked
 * up when it is created.
 */
#include "game/world/props/Vehicle.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/TrailRenderer.h"
#include "game/store/config/GameConfig.h"
#include "game/store/config/PrefabsConfig.h"

#include <cmath>

namespace Vorlan {

VORLAN_COMPONENT(Vehicle);
VORLAN_COMPONENT(VehicleDamage);
VORLAN_COMPONENT(VehicleVisual);

namespace {

constexpr float cTractionRay = 1.2f;
/// Share of the sideways speed that the tyres take away each physics step.
constexpr float cLateralGrip = 0.02f;
/// Relative speed of a contact, in metres a second, above which it does damage.
constexpr float cDamageSpeed = 10;
constexpr float cFireSeconds = 10;
constexpr float cExplodeLift = 400;

Vector3 Horizontal(Vector3 v) { return {v.x, 0, v.z}; }

} // namespace

void Vehicle::Describe(Fields& fields) {
    fields("occupied", _occupied);
    fields("drivable", _drivable);
    fields("visuals", _visuals);
    fields("rigidBody", _rigidBody);
    fields("acceleration", _acceleration);
    fields("maxSpeed", _maxSpeed);
    fields("brakeDamping", _brakeDamping);
    fields("health", _health);
    fields("vehicleDamage", _vehicleDamage);
    fields("frontLeftWheel", _frontLeftWheel);
    fields("frontRightWheel", _frontRightWheel);
    fields("exhaustVFX", _exhaustVFX);
}

void Vehicle::OnCreate() {
    _gameConfig = &GameConfig::Get();
    // A reference set through the described fields wins; the lookup on the same object just fills
    // a gap.
    if (!_rigidBody)
        _rigidBody = Get<Rigidbody>();
    if (!_visuals)
        _visuals = Get<class VehicleVisual>();
    if (!_vehicleDamage)
        _vehicleDamage = Get<class VehicleDamage>();
}

float Vehicle::Speed() const { return _rigidBody ? _rigidBody->Velocity().Length() : 0; }

// The ray starts at the car's own position and can meet its own colliders, so hits on its own
// rigidbody are skipped. Down is the car's down, not the world's: a car on its roof casts toward
// the sky and finds no road.
bool Vehicle::DetectTraction() const {
    const Ray down{Object().Position(), -Object().Up()};
    for (const RaycastHit& hit : Physics::RaycastAll(down, cTractionRay))
        if (hit.rigidbody != _rigidBody)
            return true;
    return false;
}

// The length of the direction acts as the throttle: with the default acceleration of 15, an input
// of length 0.5 drives at 7.5. A near-zero input returns early because it has no heading to
// normalise.
void Vehicle::MoveInDirection(Vector3 direction) {
    if (!_drivable || !_rigidBody || direction.SquaredLength() < 1e-8f)
        return;
    // Face along the input (the front is -z), keeping the car's own pitch.
    const Vector3 look =
        Quaternion::LookRotation(-direction.Normalized(), Vector3::Up).EulerAngles();
    const Quaternion current = _rigidBody->Rotation();
    const Quaternion target = Quaternion::Euler({current.EulerAngles().x, look.y, look.z});
    // The step is a limit per call, not per second, so the turning rate follows how often the
    // caller steers. It is halved without traction.
    const Quaternion turned = RotateTowards(current, target, _hasTranction ? 4.0f : 2.0f);
    _rigidBody->MoveRotation(turned);
    Object().SetRotation(turned);
    // The speed limit just withholds further drive; it does not slow a car that is already faster,
    // for example downhill.
    if (_hasTranction && Speed() < _maxSpeed) {
        // Level driving: the drive adds nothing upward or downward.
        const Vector3 drive = Horizontal(-Object().Forward() * _acceleration * direction.Length());
        _rigidBody->AddForce(drive, ForceMode::Acceleration);
    }
}

void Vehicle::Update() {
    if (!_occupied)
        return;
    const float speed = Speed();
    // The exhaust puffs when the car pulls away or jerks near standstill: going from 0 to 0.3
    // between two frames plays it, going from 5 to 5.3 does not.
    if (speed <= 1 && std::abs(speed - _lastSpeed) >= 0.2f && _exhaustVFX)
        _exhaustVFX->Play();
    _lastRotation = Object().Rotation().EulerAngles();
    _lastSpeed = speed;
    _hasTranction = DetectTraction();
}

void Vehicle::PhysicsUpdate() {
    if (!_rigidBody)
        return;
    const Quaternion rotation = _rigidBody->Rotation();
    // Velocity in the car's own frame, where x is the sideways slip. The impulse is scaled by
    // mass, so the speed change is the same for light and heavy cars: a slip of 10 m/s loses 0.2
    // m/s in a step.
    const Vector3 local = rotation.Inverse() * _rigidBody->Velocity();
    _rigidBody->AddForce(rotation * Vector3::Right * (-local.x * _rigidBody->mass * cLateralGrip),
                         ForceMode::Impulse);
    if (_hasTranction) {
        const Vector3 v = _rigidBody->Velocity();
        // Rolling drag on the level axes; y is left alone so that falling and bouncing are not
        // damped. At the default 0.01, 10 m/s becomes 9.9 after one step.
        _rigidBody->SetVelocity({v.x * (1 - _brakeDamping), v.y, v.z * (1 - _brakeDamping)});
    } else if (_occupied) {
        // The vector part of this rotation is the tilt axis times the sine of half the tilt angle,
        // so the torque fades to zero as the car comes upright. Lying on its side, a 90 degree
        // tilt, gives about 0.71 times the configured torque.
        const Quaternion upright = Quaternion::FromToRotation(rotation * Vector3::Up, Vector3::Up);
        const float torque = _gameConfig ? _gameConfig->VehicleUprightTorque : 5;
        _rigidBody->AddTorque(Vector3(upright.x, upright.y, upright.z) * torque);
    }
}

void VehicleDamage::Describe(Fields& fields) {
    fields("vehicle", _vehicle);
    fields("damageTaken", _damageTaken);
    fields("exploded", _exploded);
}

void VehicleDamage::OnStart() {
    if (!_vehicle)
        Log::Error("No vehicle passed into VehicelDamage!");
}

// The damage has to exceed the health: at the default 120, a total of exactly 120 is still below
// the limit. Without a vehicle the limit is not reached.
bool VehicleDamage::MaxDamageReached() const {
    return _vehicle && _damageTaken > _vehicle->Health();
}

void VehicleDamage::Reset() {
    _damageTaken = 0;
    _exploded = false;
}

// A counted hit adds its whole relative speed, not just the part above the threshold. Four hits of
// 30 make 120, and a fifth crosses the default health and starts the fire. From then on the early
// return ignores contacts, so the routine is not started a second time by further knocks.
void VehicleDamage::OnContact(const Contact& contact) {
    const float m = contact.relativeVelocity.Length();
    if (!_vehicle || m <= cDamageSpeed || MaxDamageReached())
        return;
    _damageTaken += m;
    if (MaxDamageReached())
        StartRoutine(ExplodeRoutine());
}

Routine VehicleDamage::ExplodeRoutine() {
    if (const Ref<VehicleVisual> visual = _vehicle->VehicleVisual())
        visual->ShowEngineFire(true);
    co_await WaitSeconds(cFireSeconds);
    Explode();
}

// Can also be called directly, without the fire. The exploded flag is set even when there is no
// vehicle to act on. Clearing the drivable flag makes MoveInDirection return at once, so the wreck
// no longer answers to steering.
void VehicleDamage::Explode() {
    _exploded = true;
    if (!_vehicle)
        return;
    if (const Ref<VehicleVisual> visual = _vehicle->VehicleVisual())
        visual->Explode();
    _vehicle->SetDriveable(false);
    if (const Ref<Rigidbody> body = _vehicle->RigidBody()) {
        body->AddForce(Vector3::Up * cExplodeLift, ForceMode::Acceleration);
        body->AddTorque(Random::InsideUnitSphere() * cExplodeLift, ForceMode::Acceleration);
    }
}

void VehicleVisual::Describe(Fields& fields) {
    fields("vehicleBody", _vehicleBody);
    fields("enginePosition", _enginePosition);
    fields("tires", _tires);
}

bool VehicleVisual::FieldsValid() const {
    if (_vehicleBody)
        return true;
    Log::Error("No vehicle body passed in!");
    return false;
}

void VehicleVisual::OnStart() {
    if (!FieldsValid()) {
        Log::Error("INVALID FIELDS IN VEHICLE VISUALS!");
        return;
    }
    const PrefabsConfig& prefabs = PrefabsConfig::Get();
    if (!prefabs.TireTrackPrefab)
        return;
    for (const Ref<SceneObject>& tire : _tires) {
        if (!tire)
            continue;
        // The track is made as a child of the tyre at its origin, so it moves along with it. Empty
        // tyre slots are skipped.
        const Ref<SceneObject> track = prefabs.TireTrackPrefab.Instantiate(tire.Get());
        track->SetLocalPosition({});
        if (const Ref<TrailRenderer> trail = track->Get<TrailRenderer>())
            _tireTracks.push_back(trail);
    }
}

// The fire is made on the first request to show it and kept, so later calls just play or stop the
// same emitter. Hiding a fire that was not made yet does nothing, as does showing one without a
// prefab or an engine position.
void VehicleVisual::ShowEngineFire(bool show) {
    if (show && !_engineFire && _enginePosition) {
        const Template<>& fire = PrefabsConfig::Get().EngineFirePrefab;
        if (fire) {
            const Ref<SceneObject> made = fire.Instantiate(_enginePosition.Get());
            made->SetLocalPosition({});
            made->SetLocalRotation({});
            _engineFire = made->GetInChildren<ParticleEmitter>();
        }
    }
    if (!_engineFire)
        return;
    if (show)
        _engineFire->Play();
    else
        _engineFire->Stop();
}

void VehicleVisual::Explode() {
    const Template<>& explosion = PrefabsConfig::Get().VehicleExplode;
    if (!explosion || !_vehicleBody)
        return;
    const Ref<SceneObject> made = explosion.Instantiate(_vehicleBody.Get());
    made->SetLocalPosition({});
    made->SetLocalRotation({});
    // An explosion may consist of several emitters, so each one found under the instance is
    // started.
    for (const Ref<ParticleEmitter>& effect : made->GetAllInChildren<ParticleEmitter>())
        effect->Play();
}

} // namespace Vorlan
