#pragma once

#include "engine/base/Callback.h"
#include "engine/content/Template.h"
#include "engine/scene/Layer.h"
#include "game/boot/StartupParticipants.h"

#include <deque>
#include <memory>

namespace Vorlan {

class CameraConfig;
class CameraController;
class RenderTexture;
struct Picture;

/// Each pixel the alpha-weighted average of a square of `factor` by `factor`, so that a picture
/// drawn large comes out smooth at its edges and the clear background bleeds no colour in.
Picture Downsampled(const Picture& picture, int factor);

/// How an icon render went, with the picture that code may keep.
struct RenderQueueResult {
    RenderQueueResult(bool success, std::shared_ptr<const Picture> texture)
        : Success(success), Texture(std::move(texture)) {}

    bool Success = false;
    std::shared_ptr<const Picture> Texture;
};

/// One icon to render: a copy of `Item`, framed by `CameraConfig`.
struct RenderQueueData {
    RenderQueueData(Template<SceneObject> item, const class CameraConfig* cameraConfig,
                    Callback<const RenderQueueResult&> callback)
        : Item(item), Callback(std::move(callback)), CameraConfig(cameraConfig) {}

    Template<SceneObject> Item;
    Vorlan::Callback<const RenderQueueResult&> Callback;
    const class CameraConfig* CameraConfig = nullptr;
};

/// Renders a template once into a picture that code can keep, for the icons of characters and
/// containers: a copy is placed in a small render set of its own, framed by a camera config,
/// drawn and read back. One request is rendered a frame, in the order asked; start-up waits
/// until the queue is empty.
class IconRenderQueue : public StartupIconRenderer {
public:
    void Describe(Fields& fields) override;

    void RenderObject(Template<SceneObject> item, const CameraConfig* cameraConfig,
                      Callback<const RenderQueueResult&> callback);
    bool IsRendering() const override { return !_queue.empty(); }

    void HandleRender(RenderQueueData data);
    /// Frames `target` by the config; with none, the camera stays where it last stood.
    void SetCamera(Vector3 target, const CameraConfig* cameraConfig);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void Update() override;

    /// The drawn picture, or null when there is nothing to draw with.
    std::shared_ptr<const Picture> DrawAndRead();

    Ref<SceneObject> _holder;
    Ref<SceneObject> _itemHolder;
    Ref<CameraController> _renderCamera;
    std::shared_ptr<RenderTexture> _renderTexture;
    /// Pixels drawn per pixel kept on a side: the icon is drawn large and shrunk, for soft edges.
    int _supersampling = 2;
    /// The layer that the copy is moved to, which only the icon camera draws.
    Layer _itemLayer;
    std::deque<RenderQueueData> _queue;
    bool _rendering = false;
};

} // namespace Vorlan
