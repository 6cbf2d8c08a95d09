#include "game/economy/pinata/PinataPicture.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Image.h"
#include "engine/ui/UISystem.h"
#include "game/core/Service.h"
#include "game/shell/rendertextures/RenderTextureService.h"

namespace Vorlan {

void PinataPicture::Show(Camera& camera, RawImage* image) {
    Release();
    _camera = &camera;
    _image = image;
    if (const Ref<RenderTextureService> pool = Service<RenderTextureService>::Get())
        pool->OnTextureResolutionsUpdated.Subscribe(this, &PinataPicture::Fetch);
    Fetch();
}

void PinataPicture::Fetch() {
    const Ref<RenderTextureService> pool = Service<RenderTextureService>::Get();
    if (pool && _texture)
        pool->RemoveTextureFromUse(_texture);
    const Vector2 screen = UISystem::Get().ScreenSize();
    const int width = std::max(2, int(screen.x));
    const int height = std::max(2, int(screen.y));
    _texture = pool ? pool->FetchCustomResolutionTexture(width, height, true)
                    : std::make_shared<RenderTexture>(width, height, 32);
    if (_camera)
        _camera->targetTexture = _texture;
    if (_image)
        _image->SetRenderTexture(_texture);
}

void PinataPicture::Release() {
    const Ref<RenderTextureService> pool = Service<RenderTextureService>::Get();
    if (pool) {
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
}

} // namespace Vorlan
