#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/scene/Ease.h"

#include <string>
#include <utility>

namespace Vorlan {

class SceneObject;
struct TweenState;

/// A change over time. It belongs to its target, ends with it, and goes on while the target is
/// inactive. It reads its start value when it begins, after any delay. This handle may outlive it.
///
///     Tween::Scale(*_holder, 1, 0.5f).SetEase(Ease::OutBack).OnComplete({this, &Card::Flip});
class Tween {
public:
    Tween() = default;

    /// Calls `apply` each frame with the eased progress, 0 to 1. `apply` may capture `target`.
    static Tween Progress(const Tracked& target, float seconds, std::function<void(float)> apply);

    /// Calls `set` with values from `from` to `to`.
    template <class T, class Setter>
    static Tween Value(const Tracked& target, T from, T to, float seconds, Setter set) {
        return Progress(target, seconds, [=](float t) { set(Lerp(from, to, t)); });
    }

    /// As `Value`, from whatever `get` returns when the tween begins.
    template <class Getter, class Setter>
    static Tween Property(const Tracked& target, Getter get, Setter set, decltype(get()) to,
                          float seconds) {
        return Progress(target, seconds, [=, from = to, begun = false](float t) mutable {
            if (!std::exchange(begun, true))
                from = get();
            set(Lerp(from, to, t));
        });
    }

    /// Calls `action` after `seconds`, unless `target` is gone or its tweens are killed first.
    static Tween After(const Tracked& target, float seconds, std::function<void()> action);

    static Tween Move(SceneObject& object, Vector3 to, float seconds);
    static Tween LocalMove(SceneObject& object, Vector3 to, float seconds);
    static Tween Rotate(SceneObject& object, Quaternion to, float seconds);
    static Tween LocalRotate(SceneObject& object, Quaternion to, float seconds);
    static Tween Scale(SceneObject& object, Vector3 to, float seconds);
    static Tween Scale(SceneObject& object, float to, float seconds);
    /// Moves to `to` in `jumps` arcs of `height`.
    static Tween Jump(SceneObject& object, Vector3 to, float height, int jumps, float seconds);

    /// A punch springs out by `amount` and swings to rest, `vibrato` times a second. `elasticity`
    /// is how far it swings to the other side, 0 to 1. `apply` gets the offset from rest.
    static Tween Punch(const Tracked& target, Vector3 amount, float seconds, int vibrato,
                       float elasticity, std::function<void(Vector3)> apply);
    static Tween PunchScale(SceneObject& object, Vector3 amount, float seconds, int vibrato = 10,
                            float elasticity = 1);
    static Tween PunchRotation(SceneObject& object, Vector3 degrees, float seconds,
                               int vibrato = 10, float elasticity = 1);

    /// A shake jerks to and fro by up to `strength` on each axis, `vibrato` times a second, and
    /// fades out. Each jerk strays from straight back by up to `randomness` degrees.
    static Tween Shake(const Tracked& target, Vector3 strength, float seconds, int vibrato,
                       float randomness, std::function<void(Vector3)> apply);
    static Tween ShakeScale(SceneObject& object, Vector3 strength, float seconds, int vibrato = 10,
                            float randomness = 90);
    static Tween ShakeRotation(SceneObject& object, Vector3 degrees, float seconds,
                               int vibrato = 10, float randomness = 90);

    /// The default is `OutQuad`; for punches and shakes it is `Linear`.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetId(std::string id) const;
    enum class Loop { Restart, Yoyo };
    static constexpr int Forever = -1;
    Tween SetLoops(int count, Loop loop = Loop::Restart) const;
    /// Not called when the tween is killed.
    Tween OnComplete(Callback<> callback) const;

    bool IsPlaying() const { return _state != nullptr; }
    /// Stops the tween where it is.
    void Kill() const;
    /// An object and each of its components are separate targets.
    static void KillAll(const Tracked& target);
    static void KillAll(std::string_view id);
    /// Jumps the target's tweens to their ends, with their callbacks.
    static void CompleteAll(const Tracked& target);
    static bool IsTweening(const Tracked& target);

private:
    Ref<TweenState> _state;
};

} // namespace Vorlan
