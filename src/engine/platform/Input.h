#pragma once

#include "engine/base/Current.h"
#include "engine/base/Math.h"

#include <optional>
#include <string>
#include <vector>

namespace Vorlan {

/// A finger, or the mouse with its left button held. Screen pixels, from the bottom left.
struct Touch {
    enum class Phase { Began, Held, Ended };

    int id = 0;
    Phase phase = Phase::Began;
    Vector2 position;
    Vector2 delta; ///< Since the last frame.
    /// It ended because the app paused, not because it was lifted: it must not click.
    bool cancelled = false;
    /// It began on a control of the UI, so the world should leave it alone. The UI sets this.
    bool claimedByUI = false;
};

enum class Key { Space, Enter, Escape, Backspace, Delete, Left, Right, Home, End, Paste };

/// What the player did in this frame. The window and the playtest runner feed it alike.
class Input : public Current<Input> {
public:
    /// Oldest first. Each touch is seen to begin in one frame and to end in a later one.
    static std::vector<Touch>& Touches() { return Get()._touches; }
    static bool IsPointerHeld();
    static bool WasPointerReleased();
    /// Where the first touch is, or last was.
    static Vector2 PointerPosition() { return Get()._pointer; }
    /// Notches of the mouse wheel, up being positive.
    static float Scroll() { return Get()._current.scroll; }
    static bool WasPressed(Key key);
    static const std::vector<Key>& PressedKeys() { return Get()._current.keys; }
    /// UTF-8.
    static const std::string& TypedText() { return Get()._current.text; }

    // These queue for the next frame.
    void Press(int id, Vector2 position);
    void Move(int id, Vector2 position);
    void Release(int id, Vector2 position);
    void CancelTouches();
    void PressKey(Key key) { _next.keys.push_back(key); }
    void Type(std::string_view text) { _next.text += text; }
    void TurnWheel(float notches, Vector2 position);

    void BeginFrame();

private:
    struct FrameEvents {
        std::vector<Key> keys;
        std::string text;
        float scroll = 0;
        std::optional<Vector2> wheelPosition; ///< Where the mouse was when the wheel turned.
    };

    /// Returns false when the event must wait for the next frame.
    bool Apply(const Touch& event);

    std::vector<Touch> _touches;
    std::vector<Touch> _queued;
    FrameEvents _current, _next;
    Vector2 _pointer;
};

} // namespace Vorlan
