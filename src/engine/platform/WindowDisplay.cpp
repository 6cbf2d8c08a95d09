/*
 * Opens an SDL window with an OpenGL ES context and translates SDL's events for the game. Poll()
 * drains the event queue once per call, passes touches, keys and text to the input, and returns
 * what happened to the window itself. Positions are turned from SDL's top-left origin into
 * drawable pixels from the bottom left, using the size that the constructor and later size events
 * store. Losing focus or being minimised counts as a pause, which also cancels the touches in
 * progress.
 */
#include "engine/platform/WindowDisplay.h"

#include "engine/base/Log.h"
#include "engine/platform/Input.h"

#include <cmath>
#include <map>
#include <stdexcept>

#include <SDL.h>

namespace Vorlan {
namespace {

/// The portrait shape of a phone, which the window keeps as it is resized.
constexpr float Aspect = 9.f / 16;
// Fingers are numbered from 1 up, so the mouse's id does not clash with theirs.
constexpr int MouseTouch = 0;
constexpr const char* NoDisplay = "No display: DISPLAY or WAYLAND_DISPLAY must name a running one";

std::optional<Key> KeyOf(const SDL_Keysym& key) {
    const bool command = (key.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
    switch (key.sym) {
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    // A plain v is no command: it reaches the input as typed text through SDL_TEXTINPUT.
    case SDLK_v: return command ? std::optional(Key::Paste) : std::nullopt;
    case SDLK_PASTE: return Key::Paste;
    default: return std::nullopt;
    }
}

[[noreturn]] void Fail(const char* what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

} // namespace

/// The SDL window and what goes with it: the GL context, the rumble device, and the fingers on
/// the glass by SDL's id.
struct WindowDisplay::Window {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    SDL_Haptic* haptic = nullptr;
    std::map<SDL_FingerID, int> fingers;
    // Counts up for each finger that lands and does not go back, so a new touch is not mistaken
    // for one that has just ended.
    int nextFinger = 1;
    bool minimised = false, focused = true;
    bool paused = false;

    /// Window coordinates, from the top left, to drawable pixels from the bottom left.
    Vector2 ToPixels(int x, int y, Vector2 size) const {
        int width = 0, height = 0;
        SDL_GetWindowSize(window, &width, &height);
        // The two sizes differ on high-density screens. With a 540 x 960 window and 1080 x 1920
        // pixels the scale is 2, and (100, 200) becomes (200, 1520). A zero width gives a scale of
        // 1 instead of a division by zero.
        const float scale = width > 0 ? size.x / float(width) : 1.f;
        return {float(x) * scale, size.y - float(y) * scale};
    }

    /// Resizes the window back to a portrait phone's shape after the player dragged an edge.
    void KeepAspect(int width, int height) {
        // The height decides: 1280 gives a width of 720. Setting the size can raise another size
        // event, which then finds the width within one pixel and stops there. A maximised window
        // is left alone.
        const int fitted = int(std::lround(float(height) * Aspect));
        if (std::abs(fitted - width) <= 1 || (SDL_GetWindowFlags(window) & SDL_WINDOW_MAXIMIZED))
            return;
        SDL_SetWindowSize(window, fitted, height);
    }
};

WindowDisplay::WindowDisplay(Vector2 size, const char* title)
    : _window(std::make_unique<Window>()) {
    // Fingers come as touches only, not again as a mouse, and the mouse never as a finger.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The app decides what SIGINT and SIGTERM do: pause, save, then quit.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // With no display SDL falls back to drawing into nothing, and a player would see no window.
    // Asking for a driver by name, as tests do, is the one way to get that.
    const bool chosen = SDL_getenv("SDL_VIDEODRIVER");
    if (!chosen && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY"))
        throw std::runtime_error(NoDisplay);
    if (!chosen) // Only the kind of display that is named, so that no other prints its failure.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        Fail("No display");
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!chosen && (driver == "offscreen" || driver == "dummy")) {
        SDL_Quit();
        throw std::runtime_error(NoDisplay);
    }
    // The result is not checked because rumble is optional: without a device `haptic` stays null
    // and Vibrate() returns at once.
    SDL_InitSubSystem(SDL_INIT_HAPTIC);

    // These attributes must be set before the window is created, since its pixel format depends on
    // them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    Window& w = *_window;
    w.window = SDL_CreateWindow(
        title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.x), int(size.y),
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w.window) {
        // A constructor that throws does not run its destructor, so what was set up is undone
        // here. The message is copied first, as the cleanup may change SDL's error.
        const std::string why = SDL_GetError();
        SDL_Quit();
        throw std::runtime_error("No window with OpenGL ES 3: " + why);
    }
    w.context = SDL_GL_CreateContext(w.window);
    if (!w.context) {
        const std::string why = SDL_GetError();
        SDL_DestroyWindow(w.window);
        SDL_Quit();
        throw std::runtime_error("No OpenGL ES 3: " + why);
    }
    SDL_GL_MakeCurrent(w.window, w.context);
    SDL_GL_SetSwapInterval(1);
    SDL_SetWindowMinimumSize(w.window, 180, 320);
    // Text input begins when a field is selected, not before.
    SDL_StopTextInput();

    int width = 0, height = 0;
    // The drawable can have more pixels than the size that was asked for, and touches are measured
    // in its pixels.
    SDL_GL_GetDrawableSize(w.window, &width, &height);
    _size = {float(width), float(height)};

    if (SDL_NumHaptics() > 0) {
        w.haptic = SDL_HapticOpen(0);
        // A device that cannot rumble is closed again, so a non-null `haptic` is ready for
        // Vibrate().
        if (w.haptic && SDL_HapticRumbleInit(w.haptic) != 0) {
            SDL_HapticClose(w.haptic);
            w.haptic = nullptr;
        }
    }
}

WindowDisplay::~WindowDisplay() {
    Window& w = *_window;
    if (w.haptic)
        SDL_HapticClose(w.haptic);
    // The context goes before its window, and SDL itself last, since both depend on it.
    SDL_GL_DeleteContext(w.context);
    SDL_DestroyWindow(w.window);
    SDL_Quit();
}

WindowDisplay::Events WindowDisplay::Poll(Input& input) {
    Window& w = *_window;
    Events events;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT: events.quit = true; break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED: {
                int width = 0, height = 0;
                // The event's data1 and data2 are window coordinates, which suit KeepAspect(); the
                // size in pixels has to be asked for.
                SDL_GL_GetDrawableSize(w.window, &width, &height);
                _size = {float(width), float(height)};
                w.KeepAspect(event.window.data1, event.window.data2);
                break;
            }
            case SDL_WINDOWEVENT_MINIMIZED: w.minimised = true; break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN: w.minimised = false; break;
            case SDL_WINDOWEVENT_FOCUS_LOST: w.focused = false; break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: w.focused = true; break;
            case SDL_WINDOWEVENT_CLOSE: events.quit = true; break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                break;
            if (event.type == SDL_MOUSEBUTTONDOWN)
                input.Press(MouseTouch, w.ToPixels(event.button.x, event.button.y, _size));
            else
                input.Release(MouseTouch, w.ToPixels(event.button.x, event.button.y, _size));
            break;
        case SDL_MOUSEMOTION:
            // A mouse that moves without its left button held is not a touch.
            if (event.motion.which != SDL_TOUCH_MOUSEID && (event.motion.state & SDL_BUTTON_LMASK))
                input.Move(MouseTouch, w.ToPixels(event.motion.x, event.motion.y, _size));
            break;
        case SDL_MOUSEWHEEL: {
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            input.TurnWheel(event.wheel.preciseY, w.ToPixels(x, y, _size));
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Fingers come as fractions of the window from the top left. On 1080 x 1920 pixels
            // (0.5, 0.25) becomes (540, 1440).
            const Vector2 at{event.tfinger.x * _size.x, (1 - event.tfinger.y) * _size.y};
            if (event.type == SDL_FINGERDOWN) {
                const int id = w.nextFinger++;
                w.fingers[event.tfinger.fingerId] = id;
                input.Press(id, at);
                break;
            }
            // A finger may still be on the glass after a pause has cleared the map. Its later
            // motion and lift find no entry and are dropped, until it lands again and gets a new
            // id.
            const auto found = w.fingers.find(event.tfinger.fingerId);
            if (found == w.fingers.end())
                break;
            if (event.type == SDL_FINGERMOTION) {
                input.Move(found->second, at);
            } else {
                input.Release(found->second, at);
                w.fingers.erase(found);
            }
            break;
        }
        case SDL_KEYDOWN:
            if (const std::optional<Key> key = KeyOf(event.key.keysym))
                input.PressKey(*key);
            break;
        case SDL_TEXTINPUT: input.Type(event.text.text); break;
        }
    }
    // Judged after the whole queue, so focus that is lost and regained within one poll reports
    // nothing and cancels no touch.
    const bool paused = w.minimised || !w.focused;
    if (paused != w.paused) {
        w.paused = paused;
        events.paused = paused;
        if (paused) {
            input.CancelTouches();
            w.fingers.clear();
        }
    }
    return events;
}

void WindowDisplay::Present() { SDL_GL_SwapWindow(_window->window); }

std::string WindowDisplay::Clipboard() const {
    // SDL allocates the text, so it is copied and then given back with SDL_free.
    char* text = SDL_GetClipboardText();
    std::string copy = text ? text : "";
    SDL_free(text);
    return copy;
}

void WindowDisplay::SetClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0)
        Log::Error("Cannot copy to the clipboard: {}", SDL_GetError());
}

void WindowDisplay::SetTyping(bool typing) {
    if (typing)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

void WindowDisplay::Vibrate(Haptic strength) {
    if (!_window->haptic)
        return;
    struct Pulse {
        float strength;
        Uint32 milliseconds;
    };
    static constexpr Pulse pulses[] = {{0.25f, 15}, {0.4f, 25}, {0.65f, 40}, {1.f, 60}};
    // `strength` is the index, so its values must run from 0 to 3 in the order of the table: 1
    // gives a strength of 0.4 for 25 milliseconds.
    const Pulse pulse = pulses[int(strength)];
    SDL_HapticRumblePlay(_window->haptic, pulse.strength, pulse.milliseconds);
}

} // namespace Vorlan
