#pragma once

#include "engine/platform/Display.h"

#include <memory>

namespace Vorlan {

/// A display with no window, for tests and the playtest runner: an off-screen OpenGL ES 3
/// surface, made on the first `RequireGraphics`, whose framebuffer 0 has depth and stencil.
class HiddenDisplay final : public Display {
public:
    explicit HiddenDisplay(Vector2 size = {540, 960});
    ~HiddenDisplay() override;

    /// Throws `std::runtime_error` when there is no EGL or no GLES 3.
    void RequireGraphics() override;
    bool HasGraphics() const { return _egl != nullptr; }
    /// Makes a surface of the new size, keeping the context and what lives in it.
    void Resize(Vector2 size);

    std::string Clipboard() const override { return _clipboard; }
    void SetClipboard(const std::string& text) override { _clipboard = text; }

private:
    struct Egl;

    std::unique_ptr<Egl> _egl;
    std::string _clipboard;
};

} // namespace Vorlan
