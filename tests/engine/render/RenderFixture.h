#pragma once

#include "engine/platform/HiddenDisplay.h"
#include "engine/render/Renderer.h"
#include "engine/scene/EngineFixture.h"

#include <cstdint>
#include <vector>

namespace Vorlan::Testing {

/// Holds the display, so that it is made before the engine and outlives it.
struct HiddenDisplayHolder {
    HiddenDisplay display{Vector2(96, 64)};
};

/// An engine drawing into a small hidden display, and ways to read what it drew.
class RenderFixture : protected HiddenDisplayHolder, public EngineFixture {
protected:
    struct Rgba {
        int r, g, b, a;
    };

    /// Draws a frame and keeps its pixels.
    void Draw() {
        Renderer::Get().Draw();
        pixels = Renderer::Get().ReadPixels();
    }

    /// From the top left, as in a picture.
    Rgba Pixel(int x, int y) const {
        const size_t at = (size_t(y) * size_t(display.Size().x) + size_t(x)) * 4;
        return {pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]};
    }

    std::vector<uint8_t> pixels;
};

} // namespace Vorlan::Testing
