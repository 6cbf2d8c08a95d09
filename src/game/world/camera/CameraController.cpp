/*
 * Moves the main camera each frame around the player or another target. ChooseConfig picks the
 * framing from the game's state and sets the target point as it does so; LateUpdate then copies
 * the framing, adapts its easing to the frame time, and passes it to SetCameraParameters and
 * UpdateCamera. Snap takes the same path with the easing removed. Camera volumes take part by
 * storing themselves as the active volume while they apply, and clear that only if it is still
 * theirs.
 */
#include "game/world/camera/CameraController.h"

#include "engine/render/Camera.h"
#include "game/core/Service.h"
#include "game/store/characters/Character.h"
#include "game/store/characters/CharacterOutfit.h"
#include "game/store/characters/Outfit.h"
#include "game/store/core/GameHooks.h"
#include "game/store/player/CharacterMovement.h"
#include "game/store/player/PlayerController.h"
#include "game/world/camera/CameraConfigVolume.h"

#include <algorithm>
#include <cmath>

namespace Vorlan {

VORLAN_COMPONENT(CameraController);
VORLAN_COMPONENT(MainCameraController);
VORLAN_COMPONENT(CameraConfigVolume);

namespace {
constexpr float DegreesToRadians = 0.017453292f;

Ref<Character> PlayerCharacter() {
    const Ref<PlayerController> player = Service<PlayerController>::Get();
    return player ? player->Character() : nullptr;
}

/// The player's pelvis, which volumes test and the death camera follows.
Ref<SceneObject> PlayerPelvis() {
    const Ref<Character> character = PlayerCharacter();
    const Ref<CharacterOutfit> outfit = character ? character->CharacterOutfit() : nullptr;
    const Ref<HumanoidOutfit> humanoid = outfit ? outfit->Outfit() : nullptr;
    // Falls back step by step: the pelvis, then the outfit's object, then the character's object,
    // and null only without a character.
    if (!humanoid)
        return character ? Ref<SceneObject>(&character->Object()) : nullptr;
    return humanoid->Pelvis() ? humanoid->Pelvis() : Ref<SceneObject>(&humanoid->Object());
}

float PerFrameEasing(float perStep);

} // namespace

void CameraController::Describe(Fields&) {}

void CameraController::UseCameraConfigVolume(CameraConfigVolume* volume) {
    _cameraConfigVolume = volume;
}

// Backs away from the centre along the current view direction, so the rotation must be set
// beforehand. The largest half extent decides the distance: a box 4 wide has 2, and at a 90 degree
// field of view the camera stands 1 + 2 = 3 away.
void CameraController::FitCameraToBounds(const Bounds& bounds) {
    const Vector3 extents = bounds.Size() / 2;
    const float largest = std::max({extents.x, extents.y, extents.z});
    const Ref<class Camera> camera = Camera();
    const float fov = camera ? camera->fieldOfView : 60;
    const float distance = largest / 2 + largest / std::tan(fov * DegreesToRadians / 2);
    Object().SetPosition(bounds.Center() - Object().Forward() * distance);
}

Ref<Camera> CameraController::Camera() const { return Get<class Camera>(); }

// The angles go in unconverted, so a config used here must hold radians, whereas UpdateCamera
// takes degrees.
Vector3 CameraController::GetFinalPosition(const CameraConfig& config) const {
    return SphericalCoordinates::SphericalToCartesian(config.Radius, config.Polar,
                                                      config.Elevation) +
           _targetPositionOrigin + config.TargetOffset + config.PositionOffet;
}

// PositionOffet moves the camera but not the point it looks at, so it changes the viewing angle
// too. The eased radius and angles are not touched.
void CameraController::MoveToFinalPosition(const CameraConfig& config) {
    Object().SetPosition(GetFinalPosition(config));
    Object().LookAt(_targetPositionOrigin + config.TargetOffset);
}

void CameraController::SetCameraParameters(const CameraConfigData& data) {
    const Ref<class Camera> camera = Camera();
    if (!camera)
        return;
    if (data.FOV > 0)
        camera->fieldOfView = data.FOV;
    // Projection is written on each call, so leaving an orthographic framing brings perspective
    // back.
    camera->projection = data.Orthographic ? Projection::Orthographic : Projection::Perspective;
    camera->orthographicSize = data.OrthSize;
}

void CameraController::UpdateCamera(const CameraConfigData& data) {
    const Vector3 target = _targetPositionOrigin + data.TargetOffset;
    float polarGoal = data.Polar;
    // Turns the goal with the player, so that Polar is relative to the facing. With Polar -90,
    // facing +z gives 0 + 90 - 180 = -90, which puts the camera on the -z side, behind the player;
    // facing +x gives -180, again behind.
    if (data.RotateToCharacterDirection) {
        const float angle = Degrees(std::atan2(_playerForward.x, _playerForward.z));
        polarGoal = -angle - data.Polar - 180;
    }
    // Easing the angles and the radius, not the position, carries the camera along an arc around
    // the target.
    _polar = EaseToward(_polar, polarGoal, data.PolarEasing);
    _elevation = EaseToward(_elevation, data.Elevation, data.ElevationEasing);
    _radius = EaseToward(_radius, data.Radius, data.RadiusEasing);
    const Vector3 offset = SphericalCoordinates::SphericalToCartesian(
        _radius, _polar * DegreesToRadians, _elevation * DegreesToRadians);
    if (data.Easing) {
        const Vector3 position = Object().Position();
        // A second easing on top of the first, per axis and scaled by frame time: damping 0.1 at a
        // frame of 0.02 s closes 10 * 0.02 = 0.2 of the gap. The damping must not be zero, as it
        // is divided by.
        const Vector3 perAxis(1 / data.EasingDampner.x, 1 / data.EasingDampner.y,
                              1 / data.EasingDampner.z);
        Object().SetPosition(position + (target + offset - position) * perAxis * Time::Delta);
        _targetPositionFinal += (target - _targetPositionFinal) * perAxis * Time::Delta;
    } else {
        Object().SetPosition(target + offset);
        // Kept level with the target so that a later eased framing starts from the current point
        // and not from an old one.
        _targetPositionFinal = target;
    }
    Object().LookAt(data.LookAtEasing ? _targetPositionFinal : target);
}

void MainCameraController::Describe(Fields& fields) {
    fields("inGameCameraConfig", _inGameCameraConfig);
    fields("cameraMainMenuConfig", _cameraMainMenuConfig);
    fields("levelCompleteConfig", _levelCompleteConfig);
    fields("levelFailedConfig", _levelFailedConfig);
}

void MainCameraController::OnCreate() { Service<MainCameraController>::Register(this, true); }

void MainCameraController::OnDestroy() { Service<MainCameraController>::Unregister(this); }

// Also updates _targetPositionOrigin and _playerForward, so it must run before UpdateCamera in the
// same frame. Without a character both keep their last values. The result is null when the chosen
// slot and its fallbacks are empty.
const CameraConfig* MainCameraController::ChooseConfig() {
    const Ref<Character> character = PlayerCharacter();
    if (character) {
        _targetPositionOrigin = character->Object().Position();
        if (character->CharacterMovement())
            _playerForward = character->CharacterMovement()->Forward();
    }
    // A missing character, or one not yet initiated, counts as alive, so the failed framing isn't
    // shown before the player is ready.
    const bool alive = !character || character->Alive() || !character->Initiated();
    const Ref<CameraConfigVolume> volume = _cameraConfigVolume;
    // A dead player skips this branch even when no game is in progress, which leaves the failed
    // framing in view.
    if (!GameHooks::IsGameInProgress() && alive) {
        if (volume && volume->UseOnMainMenu() && volume->GetCameraConfig())
            return volume->GetCameraConfig();
        return _cameraMainMenuConfig ? _cameraMainMenuConfig.Get() : _inGameCameraConfig.Get();
    }
    if (character && character->LevelComplete() && _levelCompleteConfig)
        return _levelCompleteConfig;
    if (!alive && _levelFailedConfig) {
        if (const Ref<SceneObject> pelvis = PlayerPelvis())
            _targetPositionOrigin = pelvis->Position();
        return _levelFailedConfig;
    }
    // Reached only after the complete and failed framings, so those win over a volume. A volume's
    // target transform replaces the player as the point to orbit.
    if (volume && volume->GetCameraConfig()) {
        if (volume->TargetTransform())
            _targetPositionOrigin = volume->TargetTransform()->Position();
        return volume->GetCameraConfig();
    }
    return _inGameCameraConfig;
}

namespace {
// Turns a per-step divisor into one that closes the same gap over the same time at another frame
// rate. Divisor 4 leaves 0.75 of the gap per step; at two frames per step each must leave the
// square root, 0.866, so the divisor becomes 1 / 0.134, about 7.46. Divisors of 1 or less pass
// through, since they leave no remainder to spread over frames.
float PerFrameEasing(float perStep) {
    if (perStep <= 1)
        return perStep;
    const float stepsPerFrame = Time::Delta / Time::PhysicsStep;
    return 1 / (1 - std::pow(1 - 1 / perStep, stepsPerFrame));
}
} // namespace

void MainCameraController::LateUpdate() {
    // The easing is tuned per physics step, but the camera moves each frame after the bodies
    // have been interpolated, or the picture would judder against a smoothly walking player.
    const CameraConfig* config = ChooseConfig();
    if (!config)
        return;
    _configData.UpdateData(*config);
    // Converted on a copy, so _configData keeps the per-step values. The damping needs no
    // conversion because UpdateCamera already multiplies it by the frame time.
    CameraConfigData frame = _configData;
    frame.RadiusEasing = PerFrameEasing(frame.RadiusEasing);
    frame.PolarEasing = PerFrameEasing(frame.PolarEasing);
    frame.ElevationEasing = PerFrameEasing(frame.ElevationEasing);
    SetCameraParameters(frame);
    UpdateCamera(frame);
}

void MainCameraController::Snap() {
    const CameraConfig* config = ChooseConfig();
    if (!config)
        return;
    _configData.UpdateData(*config);
    CameraConfigData snapped = _configData;
    // Zero divisors make EaseToward jump to its goal, and with Easing off the position and look
    // point are set directly. The next LateUpdate eases on from there.
    snapped.RadiusEasing = snapped.PolarEasing = snapped.ElevationEasing = 0;
    snapped.Easing = false;
    SetCameraParameters(snapped);
    UpdateCamera(snapped);
}

void CameraConfigVolume::Describe(Fields& fields) {
    fields("useOnMainMenu", _useOnMainMenu);
    fields("targetTransform", _targetTransform);
    fields("cameraConfig", _cameraConfig);
    fields("whileActive", _whileActive);
}

bool CameraConfigVolume::IsPlayerInsideVolume() const {
    if (_whileActive)
        return true;
    const Ref<SceneObject> pelvis = PlayerPelvis();
    if (!pelvis)
        return false;
    // Tested in the volume's own space, so the box turns with its object. It reaches 0.5 from the
    // origin on each axis, edges included: (0.4, 0, -0.5) is inside.
    const Vector3 local = Object().InverseTransformPoint(pelvis->Position());
    return std::abs(local.x) <= 0.5f && std::abs(local.y) <= 0.5f && std::abs(local.z) <= 0.5f;
}

void CameraConfigVolume::Update() {
    const Ref<MainCameraController> camera = Service<MainCameraController>::Get();
    if (!_cameraConfig || !camera)
        return;
    // The claim is renewed each frame, so where volumes overlap the last one updated holds the
    // camera. _resetFlag records that this volume made a claim, and the exchange clears it on the
    // first frame outside, so the release is tried once per exit and skipped if another volume has
    // taken over.
    if (IsPlayerInsideVolume()) {
        camera->UseCameraConfigVolume(this);
        _resetFlag = true;
    } else if (std::exchange(_resetFlag, false) && camera->ActiveVolume() == this) {
        camera->UseCameraConfigVolume(nullptr);
    }
}

// A volume that is switched off gets no further Update to release the camera, so it lets go here.
// For a _whileActive volume this is its one way out, since its inside test stays true.
void CameraConfigVolume::OnDisable() {
    if (const Ref<MainCameraController> camera = Service<MainCameraController>::Get();
        camera && camera->ActiveVolume() == this)
        camera->UseCameraConfigVolume(nullptr);
    _resetFlag = false;
}

} // namespace Vorlan
