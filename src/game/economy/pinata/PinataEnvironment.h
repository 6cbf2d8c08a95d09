#pragma once

#include "engine/scene/Component.h"

namespace Vorlan {

class Camera;
class GameController;
class PinataObject;
class VibrationController;
struct PinataConfig;

/// The small 3D scene of the smash screen and the upgrade animation: a pinata on its rope in
/// front of a camera of its own, far from the bakery. Its pinatas exist only while one shows:
/// the normal one, and the one that it becomes when it is upgraded.
class PinataEnvironment : public Component {
public:
    void Describe(Fields& fields) override;

    /// Puts the environment back as it starts: no pinatas, cameras and scene off.
    void Init();
    /// Replaces the pinatas with new ones at `yPosition` above the scene's origin; the upgraded
    /// one waits inactive.
    void CreatePinata(const PinataConfig& normal, const PinataConfig& upgraded, float yPosition);
    /// Lowers the active pinata's rope into place with a toss and a spin.
    void DropPinataToPosition();
    void NormalPinataActive();
    void UpgradedPinataActive();
    /// A tap at `viewport` (0 to 1 across the smash camera's picture): pushes, shakes and hits
    /// the active pinata when the cast meets it.
    bool HitPinata(Vector2 viewport);
    /// Destroys the pinatas and switches the cameras and the scene off.
    void Hide();

    const Ref<Camera>& PinataSmashCamera() const { return _pinataSmashCamera; }
    const Ref<Camera>& PinataUpgradeCamera() const { return _pinataUpgradeCamera; }
    const Ref<PinataObject>& PinataNormalObject() const { return _pinataNormalObject; }
    const Ref<PinataObject>& PinataUpgradedObject() const { return _pinataUpgradedObject; }
    const Ref<PinataObject>& ActivePinataObject() const { return _activePinataObject; }
    /// Where the cameras look: the middle of a hanging pinata.
    Vector3 FocusPoint() const;

private:
    void OnStart() override;
    Ref<PinataObject> MakePinata(const PinataConfig& config, float yPosition);
    void AimCamera(Camera* camera) const;
    Routine DropRoutine(Ref<PinataObject> pinata, float restY, float goalY);

    Ref<Camera> _pinataSmashCamera;
    Ref<Camera> _pinataUpgradeCamera;
    float _pinataHitForce = 1200;
    /// The radius of the tap's cast, in metres: a finger's width at the pinata's distance.
    float _hitRadius = 0.3f;
    /// Where a hanging pinata's middle is, from the scene's origin.
    Vector3 _focusOffset;
    Ref<PinataObject> _pinataNormalObject;
    Ref<PinataObject> _pinataUpgradedObject;
    Ref<PinataObject> _activePinataObject;
    int _layerMask = 0;
    Ref<GameController> _gameController;
    Ref<VibrationController> _vibrationController;
};

} // namespace Vorlan
