#pragma once

#include "engine/content/Assets.h"
#include "engine/scene/Component.h"

#include <memory>

namespace Vorlan {

class Camera;
class CameraConfig;
class BasicCamera;
class CatalogCharacterConfig;
class EquipmentViewModel;
class GameController;
class ParticleEmitter;
class RenderTexture;
class RenderTextureService;
class RenderTexturesConfig;

/// The equipment screen's little 3D stage, far from the bakery: the picked character on a
/// pedestal in a soft light, seen by a camera of its own that draws into a texture the screen
/// shows. It is active only while the screen shows; it takes its texture when it wakes and gives
/// it back when it sleeps. A swipe over the picture turns the character, which spins on and
/// slows to rest.
class EquipmentRTEnviroment : public Component {
public:
    void Describe(Fields& fields) override;

    /// The environment that registered with the game, or null.
    static Ref<EquipmentRTEnviroment> Registered();

    void ShowCharacter(const CatalogCharacterConfig& config);
    void UpdateRenderTexture();
    void ClearCameraTargetTexture();
    /// Turns the character by a swipe of so many canvas units; it spins on after the finger goes.
    void SpinBy(float canvasUnits);

    Ref<SceneObject> Holder() const { return _holder; }
    Ref<class Camera> EquipmentCamera() const { return _equipmentCamera; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    Routine ShowEquipmentScreen();
    void OnTextureResolutionsUpdated();
    Routine CreateAndShowCharacter(const CatalogCharacterConfig* config);
    void OnCharacterFailed(const std::exception& error);
    /// Only the stage's camera draws the "EquipmentRT" layer.
    static void PutOnStageLayer(SceneObject& model);

    Ref<BasicCamera> _camera;
    Asset<CameraConfig> _defaultCameraConfig;
    Ref<SceneObject> _holder;
    Ref<class Camera> _equipmentCamera;
    Ref<EquipmentViewModel> _equipmentViewModel;
    Ref<GameController> _gameController;
    Ref<RenderTextureService> _renderTextureService;
    const RenderTexturesConfig* _renderTexturesConfig = nullptr;

    /// Twinkles round each character as it steps on; optional.
    Ref<ParticleEmitter> _showSparkles;
    /// Degrees the character turns for each canvas unit of a swipe.
    float _degreesPerUnit = 0.45f;
    /// How fast a spin slows once the finger is gone, per second.
    float _spinDamping = 3.5f;
    float _spinSpeed = 0; ///< Degrees a second.
    bool _spunThisFrame = false;
};

} // namespace Vorlan
