/*
 * Gives tests an OpenGL ES 3 context that draws into an off-screen pbuffer. Construction only
 * records the size; RequireGraphics then picks an EGL display, a config and a context, and makes
 * the surface. The EGL handles live in one struct whose destructor releases whatever was made, so
 * a failure at any step cleans up after itself. Resizing before graphics exist changes just the
 * recorded size.
 */
#include "engine/platform/HiddenDisplay.h"

#include <epoxy/egl.h>
#include <epoxy/gl.h>

#include <stdexcept>
#include <string>

namespace Vorlan {

struct HiddenDisplay::Egl {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLConfig config = nullptr;
    EGLContext context = EGL_NO_CONTEXT;
    EGLSurface surface = EGL_NO_SURFACE;

    ~Egl() {
        if (display == EGL_NO_DISPLAY)
            return;
        // Nothing may stay current here, since EGL puts off destroying a surface or context that
        // is still current on a thread.
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (surface != EGL_NO_SURFACE)
            eglDestroySurface(display, surface);
        if (context != EGL_NO_CONTEXT)
            eglDestroyContext(display, context);
        // The display stays initialised for the life of the process: the next hidden display
        // reuses it at once, and the driver stays loaded, so that leak reports can name it.
        eglReleaseThread();
    }

    [[noreturn]] static void Fail(const std::string& what) {
        // The error code is read while the message is built, before unwinding runs the destructor,
        // whose own EGL calls would replace it. When no config matches, the query itself has
        // succeeded, so the code shown is 0x3000, EGL's success value.
        throw std::runtime_error("No graphics for the hidden display: " + what + " (EGL error 0x" +
                                 [] {
                                     char hex[16];
                                     std::snprintf(hex, sizeof hex, "%x", eglGetError());
                                     return std::string(hex);
                                 }() +
                                 ")");
    }

    void MakeSurface(Vector2 size) {
        // Sizes are cut to whole pixels and kept at 1 or more: 0.5 by 960 becomes 1 by 960.
        const EGLint attributes[] = {EGL_WIDTH, std::max(1, int(size.x)), EGL_HEIGHT,
                                     std::max(1, int(size.y)), EGL_NONE};
        surface = eglCreatePbufferSurface(display, config, attributes);
        if (surface == EGL_NO_SURFACE)
            Fail("cannot make an off-screen surface");
        if (!eglMakeCurrent(display, surface, surface, context))
            Fail("cannot make the context current");
    }
};

HiddenDisplay::HiddenDisplay(Vector2 size) { _size = size; }

// Defined here, where Egl is a complete type, because the unique_ptr has to delete it.
HiddenDisplay::~HiddenDisplay() = default;

void HiddenDisplay::RequireGraphics() {
    if (_egl)
        return;
    auto egl = std::make_unique<Egl>();
    // The surfaceless platform needs no window system at all; a pbuffer on it gives a real
    // framebuffer 0 with depth and stencil, which is what the renderer and the UI draw into.
    const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (extensions && std::string_view(extensions).find("EGL_MESA_platform_surfaceless") !=
                          std::string_view::npos)
        egl->display =
            eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    // Also reached when the surfaceless platform is offered but yields no display.
    if (egl->display == EGL_NO_DISPLAY)
        egl->display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (egl->display == EGL_NO_DISPLAY || !eglInitialize(egl->display, nullptr, nullptr)) {
        // Clearing the handle makes the destructor skip its EGL calls on a display that was never
        // initialised.
        egl->display = EGL_NO_DISPLAY;
        Egl::Fail("no EGL display");
    }
    if (!eglBindAPI(EGL_OPENGL_ES_API))
        Egl::Fail("no OpenGL ES");
    // The colour, depth and stencil sizes are minimums, so the chosen config may have more bits.
    const EGLint wanted[] = {EGL_SURFACE_TYPE,
                             EGL_PBUFFER_BIT,
                             EGL_RENDERABLE_TYPE,
                             EGL_OPENGL_ES3_BIT,
                             EGL_RED_SIZE,
                             8,
                             EGL_GREEN_SIZE,
                             8,
                             EGL_BLUE_SIZE,
                             8,
                             EGL_ALPHA_SIZE,
                             8,
                             EGL_DEPTH_SIZE,
                             24,
                             EGL_STENCIL_SIZE,
                             8,
                             EGL_NONE};
    EGLint count = 0;
    if (!eglChooseConfig(egl->display, wanted, &egl->config, 1, &count) || count < 1)
        Egl::Fail("no RGBA8 surface with depth and stencil");
    const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    egl->context = eglCreateContext(egl->display, egl->config, EGL_NO_CONTEXT, version);
    if (egl->context == EGL_NO_CONTEXT)
        Egl::Fail("no OpenGL ES 3 context");
    egl->MakeSurface(_size);
    // Stored only once everything has worked: after a failure HasGraphics stays false and the next
    // call starts afresh.
    _egl = std::move(egl);
}

void HiddenDisplay::Resize(Vector2 size) {
    _size = size;
    if (!_egl)
        return;
    // The context is kept current without a surface, so the old one can be destroyed at once.
    eglMakeCurrent(_egl->display, EGL_NO_SURFACE, EGL_NO_SURFACE, _egl->context);
    eglDestroySurface(_egl->display, _egl->surface);
    // If MakeSurface throws before it has a new handle, the destructor must not find the old one
    // and destroy it twice.
    _egl->surface = EGL_NO_SURFACE;
    _egl->MakeSurface(size);
}

} // namespace Vorlan
