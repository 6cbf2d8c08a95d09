#pragma once

#include "engine/base/Current.h"
#include "engine/base/Math.h"

#include <string>

namespace Vorlan {

enum class Haptic { Selection, Light, Medium, Heavy };

/// The screen and what comes with it: a real window, or a hidden surface for tests. Either way the
/// picture goes to framebuffer 0 of an OpenGL ES 3 context, which has depth and stencil.
class Display : public Current<Display> {
public:
    virtual ~Display() = default;

    /// In pixels. It changes when the window is resized.
    static Vector2 Size() { return Get()._size; }

    /// Call before any GL call. A hidden surface makes its context only now, so that runs which
    /// draw nothing need no GL. Throws `std::runtime_error` when there is none.
    virtual void RequireGraphics() = 0;

    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(const std::string& text) = 0;
    /// Starts or stops text input, and with it a device's on-screen keyboard.
    virtual void SetTyping(bool /*typing*/) {}
    /// Does nothing on a device that cannot vibrate.
    virtual void Vibrate(Haptic) {}

protected:
    Vector2 _size;
};

} // namespace Vorlan
