/*
 * Builds, drops and hits the pinatas of a small scene that hides itself at start. CreatePinata
 * makes a normal and an upgraded one and makes the normal one active; dropping and hitting then
 * work on whichever is active. It has to come first, because Hide clears the pinatas and without
 * an active one both calls do nothing. Neither creating nor dropping switches the scene or its
 * cameras back on, so the caller does that.
 */
#include "game/economy/pinata/PinataEnvironment.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Ease.h"
#include "game/core/Service.h"
#include "game/device/VibrationController.h"
#include "game/economy/PinatasConfig.h"
#include "game/economy/pinata/PinataObject.h"
#include "game/world/GameController.h"

namespace Vorlan {

VORLAN_COMPONENT(PinataEnvironment);

namespace {

constexpr float cDropSeconds = 0.35f;

} // namespace

void PinataEnvironment::Describe(Fields& fields) {
    fields("pinataSmashCamera", _pinataSmashCamera);
    fields("pinataUpgradeCamera", _pinataUpgradeCamera);
    fields("pinataHitForce", _pinataHitForce);
    fields("hitRadius", _hitRadius);
    fields("focusOffset", _focusOffset);
}

// Registers the scene with the game controller before hiding it. A missing layer is only logged,
// so start-up still reaches the hiding at the end.
void PinataEnvironment::OnStart() {
    _gameController = Service<GameController>::Get();
    _vibrationController = Service<VibrationController>::Get();
    if (_gameController)
        _gameController->RTEnviroments().SetPinataEnviroment(this);
    try {
        _layerMask = Layer::Named("Pinata").index;
    } catch (const JsonError&) {
        Log::Error("LayerMask 'Pinata' does not exist");
    }
    AimCamera(_pinataSmashCamera.Get());
    Init();
}

void PinataEnvironment::Init() { Hide(); }

Vector3 PinataEnvironment::FocusPoint() const { return Object().Position() + _focusOffset; }

void PinataEnvironment::AimCamera(Camera* camera) const {
    if (camera)
        camera->Object().LookAt(FocusPoint());
}

// Returns null when the prefab is unset or lacks a PinataObject; in the second case the copy is
// destroyed first, so no stray object stays in the scene.
Ref<PinataObject> PinataEnvironment::MakePinata(const PinataConfig& config, float yPosition) {
    if (!config.PinataPrefab) {
        Log::Error("The pinata '{}' has no prefab", config.PinataID);
        return nullptr;
    }
    SceneObject& copy = config.PinataPrefab.Source().Instantiate(&Object());
    copy.SetLocalPosition({0, yPosition, 0});
    const Ref<PinataObject> pinata = copy.Get<PinataObject>();
    if (!pinata) {
        Log::Error("The pinata prefab of '{}' has no PinataObject", config.PinataID);
        copy.Destroy();
        return nullptr;
    }
    pinata->Init(config.Health);
    return pinata;
}

void PinataEnvironment::CreatePinata(const PinataConfig& normal, const PinataConfig& upgraded,
                                     float yPosition) {
    for (const Ref<PinataObject>& old : {_pinataNormalObject, _pinataUpgradedObject})
        if (old)
            old->Object().Destroy();
    _pinataNormalObject = MakePinata(normal, yPosition);
    _pinataUpgradedObject = MakePinata(upgraded, yPosition);
    if (_pinataUpgradedObject)
        _pinataUpgradedObject->Object().SetActive(false);
    _activePinataObject = _pinataNormalObject;
    AimCamera(_pinataSmashCamera.Get());
}

// Only redirects later drops and hits. Which pinata is visible does not change here.
void PinataEnvironment::NormalPinataActive() { _activePinataObject = _pinataNormalObject; }

void PinataEnvironment::UpgradedPinataActive() { _activePinataObject = _pinataUpgradedObject; }

// The anchor travels down by the pinata's own local height: with the pinata at 5 and the anchor at
// 2, the goal is 2 - 5 = -3. Does nothing without an active pinata that has both an anchor and a
// body.
void PinataEnvironment::DropPinataToPosition() {
    const Ref<PinataObject> pinata = _activePinataObject;
    if (!pinata || !pinata->RopeAnchor() || !pinata->PinataRigidBody())
        return;
    const float restY = pinata->RopeAnchor()->Object().LocalPosition().y;
    StartRoutine(DropRoutine(pinata, restY, restY - pinata->Object().LocalPosition().y));
    Rigidbody& body = *pinata->PinataRigidBody();
    // The random push is a quarter of the upward one, so the toss always goes up, with between 30
    // and 50 of impulse. The spin is mostly a tumble, as its turn about the vertical is cut to a
    // tenth.
    body.AddForce(Vector3::Up * 40, ForceMode::Impulse);
    body.AddForce(Random::OnUnitSphere() * 10, ForceMode::Impulse);
    Vector3 spin = Random::OnUnitSphere() * 5;
    spin.y *= 0.1f;
    body.SetAngularVelocity(spin);
}

// The anchor is kinematic, so it is led down step by step and pulls the rope after it.
Routine PinataEnvironment::DropRoutine(Ref<PinataObject> pinata, float restY, float goalY) {
    float elapsed = 0;
    while (pinata && pinata->RopeAnchor() && elapsed < cDropSeconds) {
        co_await NextPhysicsStep();
        // Checked again after the wait, since the pinata may have been destroyed in the meantime.
        if (!pinata || !pinata->RopeAnchor())
            break;
        // The last step can overshoot the duration, so progress is capped at 1 and the anchor ends
        // exactly at its goal. The ease starts fast: at half the time, three quarters of the way
        // is done.
        elapsed += Time::PhysicsStep;
        const float t = Evaluate(Ease::OutQuad, std::min(1.f, elapsed / cDropSeconds));
        SceneObject& anchor = pinata->RopeAnchor()->Object();
        Vector3 local = anchor.LocalPosition();
        local.y = restY + (goalY - restY) * t;
        const SceneObject* parent = anchor.Parent();
        pinata->RopeAnchor()->MovePosition(parent ? parent->TransformPoint(local) : local);
    }
}

// The tap becomes a ray from the camera through the near plane: (0.5, 0.5) on a 1000 by 2000
// picture is pixel (500, 1000). The cast reaches 100 units and sees only the pinata layer; a miss
// returns false with no push, vibration or hit.
bool PinataEnvironment::HitPinata(Vector2 viewport) {
    if (!_pinataSmashCamera || !_activePinataObject)
        return false;
    const Camera& camera = *_pinataSmashCamera;
    const Vector2 pixels = camera.PixelSize();
    const Vector3 nearPoint = camera.ScreenToWorldPoint(
        {viewport.x * pixels.x, viewport.y * pixels.y, camera.nearClipPlane});
    const Vector3 origin = camera.Object().Position();
    const Vector3 direction = (nearPoint - origin).Normalized();
    RaycastHit hit;
    if (!Physics::SphereCast({origin, direction}, _hitRadius, hit, 100,
                             LayerMask{1u << _layerMask}))
        return false;
    // Pushing at the point of contact lets an off-centre tap turn the pinata as well as move it.
    if (const Ref<Rigidbody>& body = _activePinataObject->PinataRigidBody())
        body->AddForceAtPosition(direction * _pinataHitForce, hit.point);
    if (_vibrationController)
        _vibrationController->MediumVibration();
    _activePinataObject->Shake();
    _activePinataObject->Hit();
    return true;
}

// The references are cleared along with the objects, so a repeated call finds nothing more to
// destroy.
void PinataEnvironment::Hide() {
    for (const Ref<PinataObject>& pinata : {_pinataNormalObject, _pinataUpgradedObject})
        if (pinata)
            pinata->Object().Destroy();
    _pinataNormalObject = _pinataUpgradedObject = _activePinataObject = nullptr;
    for (const Ref<Camera>& camera : {_pinataSmashCamera, _pinataUpgradeCamera})
        if (camera)
            camera->Object().SetActive(false);
    Object().SetActive(false);
}

} // namespace Vorlan
