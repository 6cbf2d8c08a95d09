/*
 * Runs the small 3D stage that draws a character model into a texture for the equipment screen.
 * Enabling the stage starts a routine that waits for the services it needs, then fetches a texture
 * and hands it to both the camera and the view model; disabling it gives the texture back.
 * ShowCharacter replaces the model under _holder, and SpinBy and Update turn that same holder, so
 * the rotation carries over from one character to the next.
 */
#include "game/economy/equipment/EquipmentRTEnviroment.h"

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Tween.h"
#include "game/core/ConfigFinder.h"
#include "game/core/Service.h"
#include "game/economy/CatalogCharacterConfig.h"
#include "game/economy/equipment/EquipmentViewModel.h"
#include "game/shell/rendertextures/RenderTextureService.h"
#include "game/shell/rendertextures/RenderTexturesConfig.h"
#include "game/store/characters/Character.h"
#include "game/store/characters/Outfit.h"
#include "game/ui/UIService.h"
#include "game/ui/ViewStack.h"
#include "game/world/GameController.h"
#include "game/world/camera/BasicCamera.h"
#include "game/world/camera/CameraConfig.h"

#include <cmath>

namespace Vorlan {

VORLAN_COMPONENT(EquipmentRTEnviroment);

void EquipmentRTEnviroment::Describe(Fields& fields) {
    fields("camera", _camera);
    fields("defaultCameraConfig", _defaultCameraConfig);
    fields("holder", _holder);
    fields("equipmentCamera", _equipmentCamera);
    fields("showSparkles", _showSparkles);
    fields("degreesPerUnit", _degreesPerUnit);
    fields("spinDamping", _spinDamping);
}

Ref<EquipmentRTEnviroment> EquipmentRTEnviroment::Registered() {
    const Ref<GameController> game = Service<GameController>::Get();
    return game ? game->RTEnviroments().EquipmentRTEnviroment() : nullptr;
}

void EquipmentRTEnviroment::OnCreate() {
    _gameController = Service<GameController>::Get();
    // Registering comes before the stage switches itself off below, so others can find it and
    // switch it on.
    if (_gameController)
        _gameController->RTEnviroments().SetEquipmentRTEnviroment(this);
    if (_camera && _holder)
        _camera->SetTarget(_holder->Position());
    Object().SetActive(false);
}

void EquipmentRTEnviroment::OnEnable() { StartRoutine(ShowEquipmentScreen()); }

Routine EquipmentRTEnviroment::ShowEquipmentScreen() {
    // The service is kept once found, so later enablings skip this loop and the subscription is
    // made just once.
    while (!_renderTextureService) {
        _renderTextureService = Service<RenderTextureService>::Get();
        // A quality change empties the pool; the stage then draws into a texture of the new size.
        if (_renderTextureService)
            _renderTextureService->OnTextureResolutionsUpdated.Subscribe(
                this, &EquipmentRTEnviroment::OnTextureResolutionsUpdated);
        co_await NextFrame();
    }
    while (!_renderTexturesConfig) {
        const ConfigFinder* finder = ConfigFinder::Instance();
        _renderTexturesConfig = finder ? finder->RenderTexturesConfig() : nullptr;
        co_await NextFrame();
    }
    Ref<UIService> ui = Service<UIService>::Get();
    // The view model may be added to the stack later than the stage is enabled, and GetViewModel
    // is called only once it is known to be there.
    while (!ui || !ui->ViewStack() || !ui->ViewStack()->HasViewModel<EquipmentViewModel>()) {
        co_await NextFrame();
        ui = Service<UIService>::Get();
    }
    _equipmentViewModel = &ui->ViewStack()->GetViewModel<EquipmentViewModel>();
    // OnDisable clears the camera's texture, so an enabling normally fetches a new one; a texture
    // that is already set is kept.
    if (_equipmentCamera && !_equipmentCamera->targetTexture)
        UpdateRenderTexture();
}

void EquipmentRTEnviroment::UpdateRenderTexture() {
    if (!_renderTextureService || !_renderTexturesConfig || !_equipmentCamera)
        return;
    const RTWidthHeight& size = _renderTexturesConfig->EquipmentScreenTextureSettings;
    std::shared_ptr<RenderTexture> texture = _renderTextureService->FetchCustomResolutionTexture(
        size.Width, size.Height, size.ScaleToQualitySetting);
    // The camera takes its copy of the shared pointer before the move below leaves the local one
    // empty.
    _equipmentCamera->targetTexture = texture;
    if (_equipmentViewModel)
        _equipmentViewModel->SwitchRenderTexture(std::move(texture));
}

// An inactive stage needs no replacement: its texture was cleared on disabling, and the next
// enabling fetches another.
void EquipmentRTEnviroment::OnTextureResolutionsUpdated() {
    // The pool has already let go of the old texture: it is not given back, only replaced.
    if (Object().IsActive() && _equipmentCamera && _equipmentCamera->targetTexture)
        UpdateRenderTexture();
}

void EquipmentRTEnviroment::OnDisable() {
    if (_equipmentCamera && _equipmentCamera->targetTexture) {
        // The texture goes back before the camera lets go of it, because the camera's pointer is
        // what names it to the service.
        if (_renderTextureService)
            _renderTextureService->RemoveTextureFromUse(_equipmentCamera->targetTexture);
        ClearCameraTargetTexture();
    }
}

void EquipmentRTEnviroment::ClearCameraTargetTexture() {
    if (_equipmentCamera)
        _equipmentCamera->targetTexture = nullptr;
}

void EquipmentRTEnviroment::ShowCharacter(const CatalogCharacterConfig& config) {
    if (!_holder)
        return;
    if (_camera) {
        _camera->SetTarget(_holder->Position());
        _camera->SetConfig(config.PreviewCameraConfig ? config.PreviewCameraConfig.Get()
                                                      : _defaultCameraConfig.Get());
    }
    for (SceneObject* child : _holder->Children())
        child->Destroy();
    // The old model is already gone at this point, so an inactive stage is left empty until the
    // next ShowCharacter.
    if (!Object().IsActive())
        return;
    // An exception from the routine, such as the one for a character without a model, ends in
    // OnCharacterFailed and is logged; the stage then stays empty.
    StartRoutine(CreateAndShowCharacter(&config),
                 {this, &EquipmentRTEnviroment::OnCharacterFailed});
}

void EquipmentRTEnviroment::OnCharacterFailed(const std::exception& error) {
    Log::Error("{}", error.what());
}

Routine EquipmentRTEnviroment::CreateAndShowCharacter(const CatalogCharacterConfig* config) {
    if (!config->Prefab)
        throw std::runtime_error(
            fmt::format("The character '{}' has no model to show", config->ItemId));
    const Ref<SceneObject> copy = config->Prefab.Instantiate(_holder.Get());
    SceneObject& model = *copy;
    const Ref<Outfit> outfit = model.Get<Outfit>();
    model.SetLocalPosition({});
    model.SetLocalRotation({});
    PutOnStageLayer(model);
    // The model pops in: it starts at 0.9 and grows to 1 in 0.4 seconds, overshooting a little on
    // the way.
    model.SetLocalScale(0.9f);
    Tween::Scale(model, 1, 0.4f).SetEase(Ease::OutBack);
    if (_showSparkles)
        _showSparkles->Emit(12);
    // Another pick during this frame may destroy the model, so the references are tested again
    // before use.
    co_await NextFrame();
    // The outfit starts by switching its ragdoll off, which puts it back on the default layer.
    if (copy)
        PutOnStageLayer(*copy);
    if (outfit)
        outfit->JustEquiped();
}

void EquipmentRTEnviroment::PutOnStageLayer(SceneObject& model) {
    const Layer layer = Layer::Named("EquipmentRT");
    for (SceneObject* part : model.Subtree())
        part->SetLayer(layer);
}

void EquipmentRTEnviroment::SpinBy(float canvasUnits) {
    if (!_holder)
        return;
    // With 0.5 degrees per unit, a swipe of 40 units turns the holder by 20 degrees. In a frame of
    // 0.02 seconds that is a speed of 1000 degrees per second. The lower bound on the frame time
    // below avoids a division by zero.
    const float degrees = canvasUnits * _degreesPerUnit;
    _holder->SetLocalRotation(_holder->LocalRotation() * Quaternion::Euler({0, -degrees, 0}));
    // The finger's speed, smoothed over a few frames, is what the turntable keeps after it.
    const float speed = degrees / std::max(Time::Delta, 1e-3f);
    // Each call closes half the gap to the latest speed: from rest, two calls at 1000 give 500 and
    // then 750.
    _spinSpeed += (speed - _spinSpeed) * 0.5f;
    _spunThisFrame = true;
}

void EquipmentRTEnviroment::Update() {
    // A swipe has already turned the holder itself, so the next Update only clears the flag;
    // coasting on top would turn it twice.
    if (_spunThisFrame || !_holder) {
        _spunThisFrame = false;
        return;
    }
    // The decay below never quite reaches zero, so anything slower than one degree per second
    // counts as stopped.
    if (std::abs(_spinSpeed) < 1) {
        _spinSpeed = 0;
        return;
    }
    _holder->SetLocalRotation(_holder->LocalRotation() *
                              Quaternion::Euler({0, -_spinSpeed * Time::Delta, 0}));
    // Exponential decay makes the slowdown independent of the frame rate: with a damping of 2, a
    // speed of 100 falls to about 37 in half a second, however many frames that takes.
    _spinSpeed *= std::exp(-_spinDamping * Time::Delta);
}

} // namespace Vorlan
