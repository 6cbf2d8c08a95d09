#pragma once

#include "engine/platform/Display.h"

#include <memory>
#include <optional>

namespace Vorlan {

class Input;

/// The game's window: resizable, portrait, with an OpenGL ES 3 context. It turns the mouse and
/// fingers into touches, keys and text into typing, and focus into pausing.
class WindowDisplay final : public Display {
public:
    /// Throws `std::runtime_error`, in one line, when there is no display or no OpenGL ES 3.
    explicit WindowDisplay(Vector2 size = {540, 960}, const char* title = "Vorlan Bakery");
    ~WindowDisplay() override;

    /// What the player did to the window since the last poll.
    struct Events {
        /// The window was closed, or the process was asked to stop.
        bool quit = false;
        /// The app lost the screen (true) or got it back (false), if that changed.
        std::optional<bool> paused;
    };
    /// Hands touches, keys and text to `input`, and keeps `Size()` up to date.
    Events Poll(Input& input);
    /// Shows what was drawn into framebuffer 0.
    void Present();

    void RequireGraphics() override {}
    std::string Clipboard() const override;
    void SetClipboard(const std::string& text) override;
    void SetTyping(bool typing) override;
    void Vibrate(Haptic strength) override;

private:
    struct Window;
    std::unique_ptr<Window> _window;
};

} // namespace Vorlan
