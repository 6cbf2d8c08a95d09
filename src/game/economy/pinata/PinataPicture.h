#pragma once

#include "engine/base/Ref.h"

#include <memory>

namespace Vorlan {

class Camera;
class RawImage;
class RenderTexture;

/// The picture that a pinata screen shows of its scene: a texture of the screen's size from the
/// render-texture pool, drawn into by the scene's camera and shown by the screen's raw image. It
/// takes a new texture when the pool's sizes change, and gives it back when the screen is done.
/// While it covers the screen the game camera rests, since nothing that it draws would show.
class PinataPicture : public Tracked {
public:
    void Show(Camera& camera, RawImage* image);
    /// Gives the texture back and leaves the camera drawing nowhere.
    void Release();

private:
    void Fetch();
    static void SetGameCamera(bool enabled);

    Ref<Camera> _camera;
    Ref<RawImage> _image;
    std::shared_ptr<RenderTexture> _texture;
    bool _showing = false;
};

} // namespace Vorlan
