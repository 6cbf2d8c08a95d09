/*
 * Routes a scene camera into a screen-sized texture and shows that texture in a raw image. Showing
 * subscribes to the pool's size changes, which fetch a new texture, and releasing undoes the
 * subscription, the texture and both links. The game camera is off between the two.
 */
#include "game/economy/pinata/PinataPicture.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Image.h"
#include "engine/ui/UISystem.h"
#include "game/core/Service.h"
#include "game/shell/rendertextures/RenderTextureService.h"
#include "game/world/GameController.h"

#include <utility>

namespace Vorlan {

void PinataPicture::Show(Camera& camera, RawImage* image) {
    // Showing twice in a row first gives back the earlier texture and subscription.
    Release();
    _camera = &camera;
    _image = image;
    if (const Ref<RenderTextureService> pool = Service<RenderTextureService>::Get())
        pool->OnTextureResolutionsUpdated.Subscribe(this, &PinataPicture::Fetch);
    Fetch();
    _showing = true;
    SetGameCamera(false);
}

void PinataPicture::SetGameCamera(bool enabled) {
    const Ref<GameController> game = Service<GameController>::Get();
    const Ref<SceneObject> cameraObject = game ? game->CameraObject() : nullptr;
    if (const Ref<Camera> camera = cameraObject ? cameraObject->Get<Camera>() : nullptr)
        camera->SetEnabled(enabled);
}

void PinataPicture::Fetch() {
    const Ref<RenderTextureService> pool = Service<RenderTextureService>::Get();
    // The old texture goes back before the next is fetched, so a size change does not leave it
    // marked as in use.
    if (pool && _texture)
        pool->RemoveTextureFromUse(_texture);
    const Vector2 screen = UISystem::Get().ScreenSize();
    // The size has a floor of 2, so a 0 by 0 screen still gives a 2 by 2 texture.
    const int width = std::max(2, int(screen.x));
    const int height = std::max(2, int(screen.y));
    // Full size: the picture is the whole screen, and its scene is small.
    _texture = pool ? pool->FetchCustomResolutionTexture(width, height, false)
                    : std::make_shared<RenderTexture>(width, height, 32);
    if (_camera)
        _camera->targetTexture = _texture;
    if (_image)
        _image->SetRenderTexture(_texture);
}

void PinataPicture::Release() {
    const Ref<RenderTextureService> pool = Service<RenderTextureService>::Get();
    if (pool) {
        // Left subscribed, a finished picture would fetch a texture again at the next size change.
        pool->OnTextureResolutionsUpdated.Unsubscribe(this);
        if (_texture)
            pool->RemoveTextureFromUse(_texture);
    }
    if (_camera)
        _camera->targetTexture = nullptr;
    if (_image)
        _image->SetRenderTexture(nullptr);
    _texture.reset();
    _camera = nullptr;
    _image = nullptr;
    // The game camera is turned back on just when this picture had turned it off, so releasing
    // twice, or before any Show(), leaves it alone.
    if (std::exchange(_showing, false))
        SetGameCamera(true);
}

} // namespace Vorlan
