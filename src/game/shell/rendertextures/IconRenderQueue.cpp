/*
 * Turns queued templates into pictures, one a frame: `Update` takes the oldest request, and
 * `HandleRender` builds the copy, frames it, draws it, reads it back and cleans up within that
 * same call. The holder is active only during that work. Each request that reaches `HandleRender`
 * gets its callback, with a failed result when nothing could be drawn.
 */
#include "game/shell/rendertextures/IconRenderQueue.h"

#include "engine/base/Log.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "game/core/Common.h"
#include "game/core/Service.h"
#include "game/store/characters/Character.h"
#include "game/store/characters/Outfit.h"
#include "game/world/camera/CameraController.h"

namespace Vorlan {

VORLAN_COMPONENT(IconRenderQueue);

Picture Downsampled(const Picture& picture, int factor) {
    // A factor of one or less, or a picture smaller than one square, comes back unchanged.
    if (factor <= 1 || picture.width < factor || picture.height < factor)
        return picture;
    // Pixels beyond the last whole square are dropped: a width of 5 with factor 2 gives 2, and the
    // fifth column is not read.
    Picture out{picture.width / factor, picture.height / factor, {}};
    out.rgba.resize(size_t(out.width) * size_t(out.height) * 4);
    const size_t stride = size_t(picture.width) * 4;
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            uint32_t r = 0, g = 0, b = 0, a = 0;
            for (int dy = 0; dy < factor; ++dy)
                for (int dx = 0; dx < factor; ++dx) {
                    const uint8_t* p =
                        &picture
                             .rgba[size_t(y * factor + dy) * stride + size_t(x * factor + dx) * 4];
                    // Colour is weighted by alpha so that clear pixels add none. One opaque red
                    // pixel among three clear ones sums to r = 65025 and a = 255, which gives red
                    // 255 with alpha 63 rather than a darkened red. The 32-bit sums hold for
                    // factors up to 257.
                    r += p[0] * p[3], g += p[1] * p[3], b += p[2] * p[3], a += p[3];
                }
            uint8_t* q = &out.rgba[(size_t(y) * size_t(out.width) + size_t(x)) * 4];
            // A fully clear square has no weight to divide by and becomes clear black.
            q[0] = uint8_t(a ? r / a : 0);
            q[1] = uint8_t(a ? g / a : 0);
            q[2] = uint8_t(a ? b / a : 0);
            q[3] = uint8_t(a / uint32_t(factor * factor));
        }
    return out;
}

void IconRenderQueue::Describe(Fields& fields) {
    fields("holder", _holder);
    fields("itemHolder", _itemHolder);
    fields("renderCamera", _renderCamera);
    fields("renderTexture", _renderTexture);
    fields("supersampling", _supersampling);
    fields("itemLayer", _itemLayer);
}

void IconRenderQueue::OnCreate() {
    Service<IconRenderQueue>::Register(this);
    // Registered a second time under the start-up interface, through which `IsRendering` can be
    // asked without knowing this class.
    Service<StartupIconRenderer>::Register(this, true);
}

void IconRenderQueue::OnDestroy() {
    Service<IconRenderQueue>::Unregister(this, true);
    Service<StartupIconRenderer>::Unregister(this);
}

void IconRenderQueue::OnStart() {
    _rendering = false;
    if (_holder)
        _holder->SetActive(false);
    // The render texture is the camera's own, unless one is set here.
    if (const Ref<Camera> camera = _renderCamera ? _renderCamera->Camera() : nullptr) {
        if (_renderTexture)
            camera->targetTexture = _renderTexture;
        _renderTexture = camera->targetTexture;
    }
}

void IconRenderQueue::RenderObject(Template<SceneObject> item, const CameraConfig* cameraConfig,
                                   Callback<const RenderQueueResult&> callback) {
    _queue.emplace_back(item, cameraConfig, std::move(callback));
}

void IconRenderQueue::Update() {
    if (_queue.empty() || _rendering)
        return;
    // The request leaves the queue before it is rendered, so its callback may add new requests
    // without disturbing it. `IsRendering` looks at the queue alone and is already false while the
    // last request is being drawn.
    RenderQueueData data = std::move(_queue.front());
    _queue.pop_front();
    HandleRender(std::move(data));
}

void IconRenderQueue::HandleRender(RenderQueueData data) {
    _rendering = true;
    if (_holder)
        _holder->SetActive(true);
    // Without an item or a place to put it there is no copy: drawing is skipped and the callback
    // gets a failed result.
    Ref<SceneObject> copy;
    if (data.Item && _itemHolder) {
        copy = data.Item.Instantiate(_itemHolder.Get());
        copy->SetLocalPosition(Vector3::Zero);
        // The whole copy, children included, has to change layer, or parts of it would be missing
        // from what the icon camera draws.
        Common::SetLayerRecursively(*copy, _itemLayer.index);
    }
    // A character is framed by its head; anything else by where it stands.
    Vector3 target = copy ? copy->Position() : Vector3::Zero;
    if (_holder)
        if (const Ref<HumanoidOutfit> outfit = _holder->GetInChildren<HumanoidOutfit>())
            if (const Ref<SceneObject> head = outfit->GetHeadTransform())
                target = head->Position();
    SetCamera(target, data.CameraConfig);
    std::shared_ptr<const Picture> texture = copy ? DrawAndRead() : nullptr;
    // The set is hidden, the flag cleared and the copy destroyed before the callback runs, so the
    // callback meets a finished queue state and may even call `HandleRender` itself.
    if (_holder)
        _holder->SetActive(false);
    _rendering = false;
    if (copy)
        copy->Destroy();
    const std::string name = data.Item ? data.Item.Source().Name() : std::string("nothing");
    if (data.Callback)
        data.Callback(RenderQueueResult(texture != nullptr, texture));
    Log::Info("Rendering icon for object {}", name);
}

std::shared_ptr<const Picture> IconRenderQueue::DrawAndRead() {
    const Ref<Camera> camera = _renderCamera ? _renderCamera->Camera() : nullptr;
    if (!camera || !camera->targetTexture || !Renderer::Exists() || !Display::Exists())
        return nullptr;
    try {
        Renderer::Get().Render(*camera);
    } catch (const std::exception& error) {
        // A run without graphics still plays; its icons stay the sprites.
        Log::Info("No icon drawn: {}", error.what());
        return nullptr;
    }
    const RenderTexture& target = *camera->targetTexture;
    Picture drawn;
    drawn.width = target.Width();
    drawn.height = target.Height();
    drawn.rgba = Renderer::Get().ReadPixels(&target);
    // `Downsampled` indexes by width and height without checking the buffer, so a read-back of any
    // other size is refused here.
    if (drawn.rgba.size() != size_t(drawn.width) * size_t(drawn.height) * 4)
        return nullptr;
    // With `_supersampling` at 2, a 512 by 512 target gives a 256 by 256 icon.
    return std::make_shared<const Picture>(Downsampled(drawn, _supersampling));
}

// Without a config the error is logged and `HandleRender` still draws, from the camera's last
// framing.
void IconRenderQueue::SetCamera(Vector3 target, const CameraConfig* cameraConfig) {
    if (!cameraConfig) {
        Log::Error("No camera config for icon render");
        return;
    }
    if (!_renderCamera)
        return;
    _renderCamera->SetTargetPosition(target);
    CameraConfigData data;
    data.UpdateData(*cameraConfig);
    _renderCamera->SetCameraParameters(data);
    _renderCamera->MoveToFinalPosition(*cameraConfig);
}

} // namespace Vorlan
