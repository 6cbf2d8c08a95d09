/*
 * Plays the upgrade as one timed routine and then opens the upgraded pinata. Showing the screen
 * stores the old config and the new item, then starts the routine, which builds both pinatas in
 * the shared scene and swaps one for the other at the burst. At the end it lets go of the picture
 * and the scene before unlocking, because the smash screen uses the same scene. Being disabled
 * early also releases the picture.
 */
#include "game/economy/pinata/PinataUpgradeViewModel.h"

#include "engine/audio/AudioSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Image.h"
#include "game/core/Service.h"
#include "game/economy/CatalogConfigs.h"
#include "game/economy/EconomyService.h"
#include "game/economy/PinatasConfig.h"
#include "game/economy/pinata/PinataEnvironment.h"
#include "game/economy/pinata/PinataManager.h"
#include "game/economy/pinata/PinataObject.h"
#include "game/ui/UIService.h"
#include "game/world/GameController.h"

namespace Vorlan {

VORLAN_COMPONENT(PinataUpgradeViewModel);

void PinataUpgradeViewModel::Describe(Fields& fields) { fields("renderImage", _renderImage); }

void PinataUpgradeViewModel::Show(const PinataConfig& originalPinata,
                                  const InventoryItem& upgradedPinata) {
    ViewModel::Show();
    // The old config is held by pointer and must outlive the animation, while the upgraded item is
    // copied.
    _originalPinata = &originalPinata;
    _upgradedPinata = upgradedPinata;
    _containerConfig =
        dynamic_cast<const CatalogContainerConfig*>(&upgradedPinata.GetCatalogBaseConfig());
    _gameController = Service<GameController>::Get();
    _economyService = Service<EconomyService>::Get();
    _uiManager = Service<UIService>::Get();
    _pinataEnvironment =
        _gameController ? _gameController->RTEnviroments().PinataRTEnvironment() : nullptr;
    // The routine raises the pitch as it goes, so a second upgrade has to start again from 1.
    _pitch = 1;
    Audio::Play("GenericWhoosh");
    Audio::Play("PinataUpgradeBuildup");
    // The routine reads the fields set above, so it starts last.
    StartRoutine(UpgradeRoutine());
}

void PinataUpgradeViewModel::OnDisable() {
    _picture.Release();
    const Ref<PinataEnvironment> environment = _pinataEnvironment;
    // The smash screen uses the same environment with another camera. Testing the upgrade camera
    // limits the hiding to the time when this screen's own camera is switched on.
    if (environment && environment->PinataUpgradeCamera() &&
        environment->PinataUpgradeCamera()->Object().IsActiveSelf())
        environment->Hide();
}

Routine PinataUpgradeViewModel::UpgradeRoutine() {
    const Ref<PinataEnvironment> environment = _pinataEnvironment;
    const PinataConfig* upgradedConfig =
        _containerConfig ? _containerConfig->PinataConfig : nullptr;
    // With any of these missing there is nothing to animate, and the screen closes without
    // unlocking the pinata.
    if (!environment || !_originalPinata || !upgradedConfig || !_upgradedPinata) {
        Hide();
        co_return;
    }

    // 1. The scene takes over the screen, the game camera resting, and the old pinata drops in.
    environment->Object().SetActive(true);
    const Ref<Camera> camera = environment->PinataUpgradeCamera();
    if (camera) {
        camera->Object().LookAt(environment->FocusPoint());
        _picture.Show(*camera, _renderImage);
        camera->Object().SetActive(true);
    }
    // The first config is the pinata that drops in, the second the one it turns into; both exist
    // from the start, so the swap at the burst is immediate.
    environment->CreatePinata(*_originalPinata, *upgradedConfig, 0);
    environment->NormalPinataActive();
    environment->DropPinataToPosition();
    co_await WaitSeconds(0.75f);
    // The scene may go away while the routine waits, so the environment is tested again after the
    // waits before it is used.
    if (!environment)
        co_return;

    // 2. It glows.
    const Ref<PinataObject> normal = environment->PinataNormalObject();
    if (normal)
        PinataObject::PlayEffect(normal->UpgradeVFX());
    co_await WaitSeconds(0.5f);
    if (!environment)
        co_return;

    // 3. It trembles, and shoots more and more rays at a rising note.
    if (normal && normal->PinataModel())
        Tween::ShakeScale(*normal->PinataModel(), Vector3::One * 0.2f, 3, 10, 90);
    if (normal) {
        SceneObject& rig = normal->Object();
        // Offsets are added to the resting position and not to the current one, so the shake
        // cannot make the rig drift.
        const Vector3 rest = rig.LocalPosition();
        Tween::Shake(rig, Vector3::One * 0.2f, 3, 5, 90,
                     [&rig, rest](Vector3 offset) { rig.SetLocalPosition(rest + offset); });
    }
    // Thirty steps of 0.06 seconds take about 1.8 seconds. The pitch played climbs from 1.0 to
    // 3.9, and the particles go from 0 in steps 0 to 4, through 1 in steps 5 to 9, up to 5 in
    // steps 25 to 29.
    for (int i = 0; i < 30; ++i) {
        if (normal)
            PinataObject::EmitEffect(normal->UpgradeRaysVFX(), RayParticles(i));
        Audio::Play("RayVFX", _pitch);
        _pitch += cPitchIncrease;
        co_await WaitSeconds(3.f / 50);
    }
    if (!environment)
        co_return;

    // 4. It bursts into the upgraded one, which flies on as the old one moved.
    const Ref<PinataObject> upgraded = environment->PinataUpgradedObject();
    if (normal && upgraded) {
        // The motion is read before the old object is switched off, then passed on with a small
        // push, so the new pinata carries on the swing.
        const Ref<Rigidbody> oldBody = normal->PinataRigidBody();
        const Vector3 velocity = oldBody ? oldBody->Velocity() : Vector3();
        const Vector3 spin = oldBody ? oldBody->AngularVelocity() : Vector3();
        normal->Object().SetActive(false);
        upgraded->Object().SetActive(true);
        if (const Ref<Rigidbody> body = upgraded->PinataRigidBody()) {
            body->SetVelocity(velocity + Vector3{1.1f, 1.1f, 0});
            body->SetAngularVelocity(spin + Vector3{1.1f, 1.1f, 0});
        }
        environment->UpgradedPinataActive();
        PinataObject::PlayEffect(upgraded->UpgradeExplodeVFX());
        // The upgraded pinata has rays and a glow of its own; they are stopped so that the burst
        // effect stands alone.
        PinataObject::StopEffect(upgraded->UpgradeRaysVFX());
        PinataObject::StopEffect(upgraded->UpgradeVFX());
    }
    co_await WaitSeconds(4);
    if (!environment)
        co_return;

    // 5. Back to the menu, and on to the smash screen.
    _picture.Release();
    // The scene is hidden before the unlock below, since the smash screen builds its own pinata in
    // it.
    environment->Hide();
    Hide();
    // Going straight to the unlock skips the offer, so an upgraded pinata that could be upgraded
    // again is opened here and not offered once more.
    if (_economyService)
        _economyService->PinataManager().UnlockPinata(*_upgradedPinata);
}

} // namespace Vorlan
