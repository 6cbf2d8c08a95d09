#pragma once

#include "engine/ui/TextEngine.h"
#include "engine/ui/UILayout.h"

#include <memory>
#include <string>
#include <vector>

namespace Vorlan {

class Sprite;

/// The triangles that one graphic adds, in its own units, and the picture they sample. A graphic
/// names its picture first, then adds shapes.
class UIMesh {
public:
    struct Vertex {
        Vector2 position;
        Vector2 uv;
        Color color;
    };

    /// A plain colour.
    void UseWhite();
    /// `detail` is how many times its own size the sprite is drawn, so that it stays sharp.
    void UseSprite(const Sprite& sprite, float detail = 1);
    void UseTexture(uint32_t glTexture);
    /// Draws the text into a cached picture and uses it. Returns its box and padding.
    const TextImage& UseText(std::string_view text, const TextStyle& style);
    void UsePixels(const void* owner, int width, int height, const std::vector<uint8_t>& rgba,
                   uint32_t& texture);

    void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c);
    void AddQuad(Rect position, Rect uv, Color color);

    /// Screen pixels per unit of the graphic, so that pictures are sharp.
    float PixelsPerUnit() const { return _pixelsPerUnit; }

private:
    friend class UIRenderer;
    struct Renderer;

    UIMesh() = default;

    Renderer* _renderer = nullptr;
    float _pixelsPerUnit = 1;
};

/// Draws laid-out canvases with OpenGL ES 3, over what is already in the framebuffer. Triangles
/// that share a picture and a clip go in one draw; text and sprites are rasterised once and kept.
class UIRenderer {
public:
    /// World canvases test the depth that is in the framebuffer and leave it as it is; screen
    /// canvases lie over everything.
    enum class Pass { World, Screen };

    UIRenderer();
    ~UIRenderer();

    void Draw(const std::vector<UICanvasLayout>& canvases, Vector2 screenSize, Pass pass);

private:
    std::unique_ptr<UIMesh::Renderer> _renderer;
};

} // namespace Vorlan
