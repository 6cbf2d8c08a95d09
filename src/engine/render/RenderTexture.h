#pragma once

#include "engine/base/Fields.h"
#include "engine/base/Ref.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vorlan {

/// An off-screen picture that a camera draws into, for live 3D views inside the UI and for icons
/// rendered from models. The GL objects are made on first draw, so a run that draws nothing makes
/// none. In content a camera's `targetTexture` is `{"width": 256, "height": 256}`.
class RenderTexture : public Tracked {
public:
    RenderTexture(int width, int height, int depthBits = 24, std::string name = {});
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }
    int DepthBits() const { return _depthBits; }
    /// "512x512" unless it was given a name.
    const std::string& Name() const { return _name; }

    /// The GL name of the colour texture, for the UI to show; 0 until something drew into it.
    /// Its first row is the picture's bottom, as GL has it.
    uint32_t ColorTexture() const { return _color; }
    /// RGBA bytes, rows from the top. Empty when it was never drawn into.
    std::vector<uint8_t> ReadPixels() const;
    /// Gives the GL objects back while nothing draws into it; the next draw makes them again,
    /// with the picture cleared.
    void Release();

private:
    friend class Renderer;
    void Bind();

    int _width, _height, _depthBits;
    std::string _name;
    uint32_t _framebuffer = 0, _color = 0, _depth = 0;
    uint32_t _generation = 0; ///< The context that the GL names belong to.
};

template <> struct Codec<std::shared_ptr<RenderTexture>> {
    static void Read(std::shared_ptr<RenderTexture>& value, const Json& json,
                     const ReadContext& context);
    static Json Write(const std::shared_ptr<RenderTexture>& value);
};

} // namespace Vorlan
