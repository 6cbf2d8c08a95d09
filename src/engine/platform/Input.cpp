#include "engine/platform/Input.h"

#include <algorithm>
#include <set>

namespace Vorlan {
namespace {

Touch Event(int id, Touch::Phase phase, Vector2 position, bool cancelled = false) {
    Touch event;
    event.id = id;
    event.phase = phase;
    event.position = position;
    event.cancelled = cancelled;
    return event;
}

} // namespace

bool Input::IsPointerHeld() {
    return std::ranges::any_of(
        Get()._touches, [](const Touch& touch) { return touch.phase != Touch::Phase::Ended; });
}

bool Input::WasPointerReleased() {
    return std::ranges::any_of(Get()._touches, [](const Touch& touch) {
        return touch.phase == Touch::Phase::Ended && !touch.cancelled;
    });
}

bool Input::WasPressed(Key key) { return std::ranges::count(Get()._current.keys, key) > 0; }

void Input::Press(int id, Vector2 position) {
    _queued.push_back(Event(id, Touch::Phase::Began, position));
}

void Input::Move(int id, Vector2 position) {
    _queued.push_back(Event(id, Touch::Phase::Held, position));
}

void Input::Release(int id, Vector2 position) {
    _queued.push_back(Event(id, Touch::Phase::Ended, position));
}

void Input::CancelTouches() {
    // Every finger that is down, or will be once the queue is applied, ends without a click.
    std::set<int> down;
    for (const Touch& touch : _touches)
        if (touch.phase != Touch::Phase::Ended)
            down.insert(touch.id);
    for (const Touch& event : _queued) {
        if (event.phase == Touch::Phase::Began)
            down.insert(event.id);
        else if (event.phase == Touch::Phase::Ended)
            down.erase(event.id);
    }
    for (const int id : down) {
        // Where the touch last was, so that the cancel moves nothing.
        Vector2 position;
        for (const Touch& touch : _touches)
            if (touch.id == id)
                position = touch.position;
        for (const Touch& event : _queued)
            if (event.id == id)
                position = event.position;
        _queued.push_back(Event(id, Touch::Phase::Ended, position, true));
    }
}

void Input::TurnWheel(float notches, Vector2 position) {
    _next.scroll += notches;
    _next.wheelPosition = position;
}

void Input::BeginFrame() {
    std::erase_if(_touches, [](const Touch& touch) { return touch.phase == Touch::Phase::Ended; });
    for (Touch& touch : _touches) {
        touch.phase = Touch::Phase::Held;
        touch.delta = {};
    }
    _current = std::move(_next);
    _next = {};

    // Events apply in order; once one of a touch must wait, so must every later one of it.
    std::vector<Touch> waiting;
    std::set<int> blocked;
    for (const Touch& event : _queued) {
        if (blocked.contains(event.id) || !Apply(event)) {
            blocked.insert(event.id);
            waiting.push_back(event);
        }
    }
    _queued = std::move(waiting);

    if (!_touches.empty())
        _pointer = _touches.front().position;
    else if (_current.wheelPosition)
        _pointer = *_current.wheelPosition;
}

bool Input::Apply(const Touch& event) {
    const auto found = std::ranges::find(_touches, event.id, &Touch::id);
    Touch* touch = found == _touches.end() ? nullptr : &*found;
    switch (event.phase) {
    case Touch::Phase::Began:
        if (touch && touch->phase == Touch::Phase::Ended)
            return false; // The same finger again: it lifted this frame, so it lands in the next.
        if (!touch)
            _touches.push_back(event);
        return true;
    case Touch::Phase::Held:
        if (touch && touch->phase != Touch::Phase::Ended) {
            touch->delta += event.position - touch->position;
            touch->position = event.position;
        }
        return true;
    case Touch::Phase::Ended:
        if (!touch || touch->phase == Touch::Phase::Ended)
            return true;
        if (touch->phase == Touch::Phase::Began)
            return false; // A tap within one frame still shows as down for a frame.
        touch->delta += event.position - touch->position;
        touch->position = event.position;
        touch->phase = Touch::Phase::Ended;
        touch->cancelled = event.cancelled;
        return true;
    }
    return true;
}

} // namespace Vorlan
