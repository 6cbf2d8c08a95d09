#pragma once

#include "engine/platform/HiddenDisplay.h"
#include "engine/platform/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/support/GameFixture.h"
#include "game/ui/UIService.h"
#include "support/KeepPicture.h"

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
        KeepPicture(name, int(display.Size().x), int(display.Size().y), pixels);
    }

    /// Taps an object of the main canvas at its centre, as a finger does, and lets the game run
    /// on a little; fails when it is missing or something covers it.
    void Tap(std::string_view path) {
        const Ref<SceneObject> object = Service<UIService>::Get()->Object().Find(path);
        ASSERT_TRUE(object) << path;
        UISystem::Get().UpdateLayout();
        const Vector2 centre = object->Get<RectTransform>()->ScreenRect().Center();
        SceneObject* hit = UISystem::Get().HitTest(centre);
        ASSERT_TRUE(hit && (hit == object.Get() || hit->IsDescendantOf(*object)))
            << path << " is covered by " << (hit ? hit->Path() : "nothing");
        Input::Get().Press(1, centre);
        RunFrames(2);
        Input::Get().Release(1, centre);
        RunFrames(30);
    }

    /// One finger from `fromX` to `toX` at height `y`, in screen pixels from the bottom left.
    void Swipe(float fromX, float toX, float y) {
        Input::Get().Press(1, {fromX, y});
        RunFrames(1);
        for (int step = 1; step <= 8; ++step) {
            Input::Get().Move(1, {Lerp(fromX, toX, float(step) / 8), y});
            RunFrames(1);
        }
        Input::Get().Release(1, {toX, y});
        RunFrames(40);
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
