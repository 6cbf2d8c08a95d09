#pragma once

#include "engine/platform/HiddenDisplay.h"
#include "engine/render/Renderer.h"
#include "game/support/GameFixture.h"

#include <cstdlib>

namespace Vorlan::Testing {

/// Made before the engine and gone after it.
struct PhoneDisplay {
    HiddenDisplay display{Vector2(540, 960)};
};

/// The game on a hidden phone-sized display. `Picture` draws a frame, keeps its pixels, and
/// writes it as a PNG into $VORLAN_PICTURES when that is set, so that it can be looked at.
class PictureFixture : protected PhoneDisplay, public GameFixture {
protected:
    struct Rgb {
        int r, g, b;
    };

    void Picture(const std::string& name) {
        engine->Draw();
        pixels = Renderer::Get().ReadPixels();
        if (const char* folder = std::getenv("VORLAN_PICTURES"))
            WritePng(std::string(folder) + "/" + name + ".png", int(display.Size().x),
                     int(display.Size().y), pixels);
    }

    /// From the top left, as fractions of the picture's size.
    Rgb At(float x, float y) const {
        const int width = int(display.Size().x), height = int(display.Size().y);
        const size_t at =
            (size_t(y * float(height - 1)) * size_t(width) + size_t(x * float(width - 1))) * 4;
        return {pixels[at], pixels[at + 1], pixels[at + 2]};
    }

    static bool Near(Rgb pixel, Rgb expected, int tolerance = 24) {
        return std::abs(pixel.r - expected.r) <= tolerance &&
               std::abs(pixel.g - expected.g) <= tolerance &&
               std::abs(pixel.b - expected.b) <= tolerance;
    }

    std::vector<uint8_t> pixels;
};

} // namespace Vorlan::Testing
