/*
 * Draws character portraits one at a time on a small stage of its own. Requests wait in a queue;
 * `Update` takes the oldest when nothing is being drawn and starts `RenderRoutine`, which dresses
 * the character, waits a frame, draws, reads the pixels back and hands the picture to the
 * request's callback. `_isRendering` keeps a second request off the shared stage, camera and
 * target texture until the first is done. The stage is switched on only for the length of a
 * render.
 */
#include "game/social/avatars/AvatarGenerator.h"

#include "engine/base/Log.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "game/core/Common.h"
#include "game/core/Service.h"
#include "game/economy/CatalogCharacterConfig.h"
#include "game/economy/EconomyService.h"
#include "game/shell/rendertextures/IconRenderQueue.h"
#include "game/store/characters/Character.h"
#include "game/store/characters/Outfit.h"
#include "game/world/camera/CameraConfig.h"

#include <cmath>

namespace Vorlan {

VORLAN_COMPONENT(AvatarGenerator);
VORLAN_COMPONENT(AvatarGeneratorCamera);

namespace {
constexpr float cDegreesToRadians = 0.017453292f;
}

void AvatarGeneratorCamera::Describe(Fields& fields) { fields("camera", _camera); }

// Both angles are in degrees and are converted here, so 90 becomes about 1.571 radians. The camera
// is moved before it is turned, since the direction to the target depends on where it stands.
void AvatarGeneratorCamera::SetTarget(Vector3 target, float radius, float polar, float elevation) {
    Object().SetPosition(
        target + SphericalCoordinates::SphericalToCartesian(radius, polar * cDegreesToRadians,
                                                            elevation * cDegreesToRadians));
    Object().LookAt(target);
}

void AvatarGenerator::Describe(Fields& fields) {
    fields("holder", _holder);
    fields("characterHolder", _characterHolder);
    fields("avatarCamera", _avatarCamera);
    fields("radius", _radius);
    fields("polar", _polar);
    fields("elevation", _elevation);
    fields("supersampling", _supersampling);
    fields("roundCut", _roundCut);
}

void AvatarGenerator::OnStart() {
    // The camera draws only when asked, never with the game's cameras.
    if (_avatarCamera)
        _avatarCamera->Object().SetActive(false);
    if (_holder)
        _holder->SetActive(false);
    if (AvatarService* avatars = Service<AvatarService>::Get())
        avatars->RegisterGenerator(this);
}

void AvatarGenerator::AddToRenderQueue(VorlanProfilePtr profile,
                                       AvatarService::OnReady onRenderComplete) {
    _renderQueue.push_back({std::move(profile), std::move(onRenderComplete)});
}

void AvatarGenerator::Update() {
    if (_isRendering || _renderQueue.empty())
        return;
    // The item is moved out before the pop, which destroys the queue's own element.
    AvatarQueueItem item = std::move(_renderQueue.front());
    _renderQueue.pop_front();
    RenderAvatar(std::move(item));
}

void AvatarGenerator::RenderAvatar(AvatarQueueItem item) {
    if (_isRendering) {
        Log::Error("Trying to render an avatar when one is already rendering!");
        return;
    }
    StartRoutine(RenderRoutine(std::move(item)));
}

void AvatarGenerator::ClearCharacterHolder() {
    if (_characterHolder)
        for (SceneObject* child : _characterHolder->Children())
            child->Destroy();
    _character = nullptr;
    _currentOutfit = nullptr;
}

// The stage is cleared first, so an id that is unknown, isn't a character or has no prefab leaves
// it empty rather than showing the previous player's character.
void AvatarGenerator::CreateCharacter(const std::string& characterItemID) {
    ClearCharacterHolder();
    const EconomyService* economy = Service<EconomyService>::Get();
    const CatalogBaseConfig* config = economy ? economy->GetItemConfig(characterItemID) : nullptr;
    const auto* character = dynamic_cast<const CatalogCharacterConfig*>(config);
    if (!character || !character->Prefab || !_characterHolder)
        return;
    _character = character->Prefab.Instantiate(_characterHolder.Get());
    _character->SetLocalPosition(Vector3::Zero);
    _currentOutfit = _character->Get<HumanoidOutfit>();
    Common::SetLayerRecursively(*_character, Layer::Named("Character").index);
}

// The item is taken by value so that the profile and callback live in the coroutine across the
// wait for the next frame.
Routine AvatarGenerator::RenderRoutine(AvatarQueueItem item) {
    _isRendering = true;
    // The stage stands while the character is dressed, so that its parts come to life.
    if (_holder)
        _holder->SetActive(true);
    const std::string equipped = item.VorlanProfile ? item.VorlanProfile->EquipedCharacter() : "";
    // With no character equipped the stage is still cleared, or the last player's figure would end
    // up in this portrait.
    if (equipped.empty())
        ClearCharacterHolder();
    else
        CreateCharacter(equipped);
    // Aims half a unit below the head, so that the shoulders come into the frame as well. Without
    // an outfit or a head the camera stays where the last portrait left it.
    if (_currentOutfit && _avatarCamera)
        if (const Ref<SceneObject> head = _currentOutfit->GetHeadTransform())
            _avatarCamera->SetTarget(head->Position() - Vector3::Up * 0.5f, _radius, _polar,
                                     _elevation);
    // Gives the newly made parts a frame to start; drawing at once would come before their start
    // has run.
    co_await NextFrame();
    // The outfit's start puts its parts back on the default layer.
    if (_character)
        Common::SetLayerRecursively(*_character, Layer::Named("Character").index);
    AvatarTexture texture = DrawAndRead();
    if (_holder)
        _holder->SetActive(false);
    // Called with null as well when nothing could be drawn, so the requester gets an answer either
    // way. The flag is still set during the call: a callback that wants another portrait must
    // queue it, as `RenderAvatar` would refuse.
    item.OnRenderComplete(texture);
    _isRendering = false;
    Log::Info("Rendered texture for {}",
              item.VorlanProfile ? item.VorlanProfile->DisplayName() : std::string());
}

AvatarTexture AvatarGenerator::DrawAndRead() {
    const Ref<Camera> camera = _avatarCamera ? _avatarCamera->Camera() : nullptr;
    if (!camera || !camera->targetTexture || !Renderer::Exists() || !Display::Exists())
        return nullptr;
    // A failed draw becomes a null texture. An exception that left the routine would skip the
    // reset of `_isRendering`, and `Update` would start no further portraits.
    try {
        Renderer::Get().Render(*camera);
    } catch (const std::exception& error) {
        Log::Info("No portrait drawn: {}", error.what());
        return nullptr;
    }
    const RenderTexture& target = *camera->targetTexture;
    Picture drawn{target.Width(), target.Height(), Renderer::Get().ReadPixels(&target)};
    // Four bytes a pixel: a 512 by 512 target must give 1,048,576 bytes. An empty or short read
    // stops here, before later steps index into it.
    if (drawn.rgba.size() != size_t(drawn.width) * size_t(drawn.height) * 4)
        return nullptr;
    // Downsampling comes before the round cut, so that the cut's soft edge is measured in pixels
    // of the finished portrait.
    Picture portrait = Downsampled(drawn, _supersampling);
    if (_roundCut)
        CutRound(portrait);
    return std::make_shared<const Picture>(std::move(portrait));
}

void AvatarGenerator::CutRound(Picture& picture) {
    // A soft edge one pixel wide, so that the cut is as smooth as the figure's outline.
    const float radius = float(std::min(picture.width, picture.height)) / 2;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const float dx = float(x) + 0.5f - float(picture.width) / 2;
            const float dy = float(y) + 0.5f - float(picture.height) / 2;
            // Distances run from the picture's centre to the pixel's centre, hence the added
            // halves. In a 64 by 64 picture, pixel (63, 32) lies 31.504 from the centre, so its
            // cover is 0.496 and an alpha of 255 becomes 126. A corner pixel lies beyond the
            // radius of 32 and is clamped to 0. Colours are left as they are.
            const float cover = Clamp01(radius - std::sqrt(dx * dx + dy * dy));
            uint8_t& alpha = picture.rgba[(size_t(y) * size_t(picture.width) + size_t(x)) * 4 + 3];
            alpha = uint8_t(float(alpha) * cover);
        }
}

} // namespace Vorlan
