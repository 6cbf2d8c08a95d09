/*
 * Spreads a change over frames. The handle's factories build an `apply` function and give it to
 * the runner, which owns the state that the chained setters then edit. Each update advances the
 * state's clock by one frame, turns the time past the delay into a progress, eases it and passes
 * it on. Finished or killed tweens are only marked `over` and are erased once nothing walks the
 * list, so a callback can add or kill tweens during an update.
 */
#include "engine/scene/Tween.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/TweenRunner.h"

#include <cmath>
#include <optional>

namespace Vorlan {
namespace {

/// Where a looping tween stands at `elapsed` seconds past its delay, or none once it is over.
std::optional<float> LoopProgress(const TweenState& tween, float elapsed) {
    // Avoids dividing by zero. Such a tween is over at once, even with `Forever`.
    if (tween.duration <= 0)
        return std::nullopt;
    const float loops = elapsed / tween.duration;
    // The number of finished loops. With a duration of 0.5, an elapsed 0.6 gives index 1 and
    // fraction 0.2, and a yoyo returns 0.8.
    const auto index = int64_t(std::floor(loops));
    if (tween.loops != Tween::Forever && index >= tween.loops)
        return std::nullopt;
    const float fraction = loops - float(index);
    const bool backwards = tween.loop == Tween::Loop::Yoyo && index % 2 == 1;
    return backwards ? 1 - fraction : fraction;
}

/// Where a tween ends: a yoyo with an even count of loops ends where it began.
float EndProgress(const TweenState& tween) {
    const bool backwards =
        tween.loop == Tween::Loop::Yoyo && tween.loops != Tween::Forever && tween.loops % 2 == 0;
    return backwards ? 0 : 1;
}

void Apply(TweenState& tween, float progress) {
    try {
        tween.apply(Evaluate(tween.ease, progress));
    } catch (const std::exception& error) {
        Log::Exception("A tween failed: {}", error.what());
        tween.over = true;
    }
}

} // namespace

TweenState& TweenRunner::Add(const Tracked& target, float seconds, std::function<void(float)> apply,
                             Ease ease) {
    // Each state has its own allocation, so its address holds for handles and for a running
    // `Update` when the vector grows.
    auto tween = std::make_unique<TweenState>();
    tween->target = target.GetLifetime();
    tween->duration = seconds;
    tween->apply = std::move(apply);
    tween->ease = ease;
    _tweens.push_back(std::move(tween));
    return *_tweens.back();
}

void TweenRunner::Update() {
    _updating = true;
    // Tweens added by callbacks lie past this count and get their first time step in the next
    // update.
    const size_t count = _tweens.size();
    for (size_t i = 0; i < count; ++i) {
        TweenState& tween = *_tweens[i];
        if (tween.over)
            continue;
        // Checked before `apply`, which may hold a bare reference to the target. The completion
        // callback is not called.
        if (!tween.target.IsAlive()) {
            tween.over = true;
            continue;
        }
        tween.time += Time::Delta;
        const float elapsed = tween.time - tween.delay;
        // `apply` is not called during the delay, so a start value read on its first call is the
        // one after the delay.
        if (elapsed < 0)
            continue;
        if (const std::optional<float> progress = LoopProgress(tween, elapsed))
            Apply(tween, *progress);
        else
            Complete(tween);
    }
    _updating = false;
    RemoveOver();
}

void TweenRunner::Complete(TweenState& tween) {
    Apply(tween, EndProgress(tween));
    // Set before the callback runs, so that `IsTweening` no longer counts this tween there and a
    // nested `CompleteAll` does not complete it twice.
    tween.over = true;
    try {
        tween.onComplete();
    } catch (const std::exception& error) {
        Log::Exception("A tween's completion failed: {}", error.what());
    }
}

// Does nothing while a loop walks the list, as erasing would shift its indices and free a state in
// use. The loop's owner calls this again at its end.
void TweenRunner::RemoveOver() {
    if (!_updating)
        std::erase_if(_tweens,
                      [](const std::unique_ptr<TweenState>& tween) { return tween->over; });
}

// Outside an update the state is freed before this returns, so the caller must not use `tween`
// afterwards.
void TweenRunner::Kill(TweenState& tween) {
    tween.over = true;
    RemoveOver();
}

void TweenRunner::KillAll(Lifetime target) {
    for (const std::unique_ptr<TweenState>& tween : _tweens)
        if (tween->target == target)
            tween->over = true;
    RemoveOver();
}

void TweenRunner::KillAll(std::string_view id) {
    for (const std::unique_ptr<TweenState>& tween : _tweens)
        if (tween->id == id)
            tween->over = true;
    RemoveOver();
}

void TweenRunner::CompleteAll(Lifetime target) {
    // The old value is kept because a callback inside `Update` may call this. Putting back true
    // then leaves the removal to `Update`.
    const bool updating = std::exchange(_updating, true);
    // With a live count, a tween that a callback starts on the same target would be completed too,
    // and a chain of them might never end.
    for (size_t i = 0, count = _tweens.size(); i < count; ++i)
        if (TweenState& tween = *_tweens[i]; tween.target == target && !tween.over)
            Complete(tween);
    _updating = updating;
    RemoveOver();
}

bool TweenRunner::IsTweening(Lifetime target) const {
    for (const std::unique_ptr<TweenState>& tween : _tweens)
        if (tween->target == target && !tween->over)
            return true;
    return false;
}

Tween Tween::Progress(const Tracked& target, float seconds, std::function<void(float)> apply) {
    Tween tween;
    tween._state = &TweenRunner::Get().Add(target, seconds, std::move(apply), Ease::OutQuad);
    return tween;
}

// A tween of no length is over as soon as its delay has passed, and `Complete` then runs the
// action. It still calls `apply` once, and an empty function would throw.
Tween Tween::After(const Tracked& target, float seconds, std::function<void()> action) {
    return Progress(target, 0, [](float) {})
        .SetDelay(seconds)
        .SetEase(Ease::Linear)
        .OnComplete({&target, std::move(action)});
}

// The lambdas can hold `object` by reference because it is also the target, and `Update` drops a
// tween whose target is gone.
Tween Tween::Move(SceneObject& object, Vector3 to, float seconds) {
    return Property(
        object, [&object] { return object.Position(); },
        [&object](Vector3 position) { object.SetPosition(position); }, to, seconds);
}

Tween Tween::LocalMove(SceneObject& object, Vector3 to, float seconds) {
    return Property(
        object, [&object] { return object.LocalPosition(); },
        [&object](Vector3 position) { object.SetLocalPosition(position); }, to, seconds);
}

// Not built on `Property`, which blends with `Lerp`. The start is read once, so each loop begins
// from the same rotation.
Tween Tween::Rotate(SceneObject& object, Quaternion to, float seconds) {
    return Progress(object, seconds,
                    [&object, to, from = Quaternion(), begun = false](float t) mutable {
                        if (!std::exchange(begun, true))
                            from = object.Rotation();
                        object.SetRotation(Slerp(from, to, t));
                    });
}

Tween Tween::LocalRotate(SceneObject& object, Quaternion to, float seconds) {
    return Progress(object, seconds,
                    [&object, to, from = Quaternion(), begun = false](float t) mutable {
                        if (!std::exchange(begun, true))
                            from = object.LocalRotation();
                        object.SetLocalRotation(Slerp(from, to, t));
                    });
}

Tween Tween::Scale(SceneObject& object, Vector3 to, float seconds) {
    return Property(
        object, [&object] { return object.LocalScale(); },
        [&object](Vector3 scale) { object.SetLocalScale(scale); }, to, seconds);
}

Tween Tween::Scale(SceneObject& object, float to, float seconds) {
    return Scale(object, Vector3::One * to, seconds);
}

// Each half wave of the sine is one jump, with `abs` turning the negative halves up. With 2 jumps,
// t = 0.25 is at full height and t = 0.5 touches down.
Tween Tween::Jump(SceneObject& object, Vector3 to, float height, int jumps, float seconds) {
    return Progress(object, seconds,
                    [&object, to, height, jumps, from = Vector3(), begun = false](float t) mutable {
                        if (!std::exchange(begun, true))
                            from = object.Position();
                        // Lands exactly, where the sine would leave a speck of height.
                        const float arc =
                            t >= 1
                                ? 0
                                : height * std::abs(std::sin(t * Pi * float(std::max(jumps, 1))));
                        object.SetPosition(Lerp(from, to, t) + Vector3::Up * arc);
                    });
}

Tween Tween::Punch(const Tracked& target, Vector3 amount, float seconds, int vibrato,
                   float elasticity, std::function<void(Vector3)> apply) {
    // At least one full swing, however short the punch. A vibrato of 10 over 0.5 seconds gives 5
    // cycles.
    const float cycles = std::max(1.f, float(vibrato) * seconds);
    elasticity = Clamp01(elasticity);
    return Progress(target, seconds,
                    [=](float t) {
                        const float wave = std::sin(2 * Pi * cycles * t);
                        // Only the far side is damped. With 5 cycles and elasticity 0.5, t = 0.05
                        // gives 0.95 of the amount and t = 0.15 gives -0.425. The factor 1 - t
                        // ends it at rest.
                        const float swing = wave < 0 ? wave * elasticity : wave;
                        apply(amount * (swing * (1 - t)));
                    })
        .SetEase(Ease::Linear);
}

namespace {

/// Sets the object's scale to what it was when the tween began, plus the offset it is given.
std::function<void(Vector3)> OffsetScale(SceneObject& object) {
    return [&object, rest = Vector3(), begun = false](Vector3 offset) mutable {
        if (!std::exchange(begun, true))
            rest = object.LocalScale();
        // Added to the stored rest, not to the current scale, so offsets do not pile up and a
        // final zero restores the rest.
        object.SetLocalScale(rest + offset);
    };
}

/// Turns the object from where it faced when the tween began by the offset, in degrees.
std::function<void(Vector3)> OffsetRotation(SceneObject& object) {
    return [&object, rest = Quaternion(), begun = false](Vector3 offset) mutable {
        if (!std::exchange(begun, true))
            rest = object.LocalRotation();
        object.SetLocalRotation(rest * Quaternion::Euler(offset));
    };
}

} // namespace

Tween Tween::PunchScale(SceneObject& object, Vector3 amount, float seconds, int vibrato,
                        float elasticity) {
    return Punch(object, amount, seconds, vibrato, elasticity, OffsetScale(object));
}

Tween Tween::PunchRotation(SceneObject& object, Vector3 degrees, float seconds, int vibrato,
                           float elasticity) {
    return Punch(object, degrees, seconds, vibrato, elasticity, OffsetRotation(object));
}

Tween Tween::Shake(const Tracked& target, Vector3 strength, float seconds, int vibrato,
                   float randomness, std::function<void(Vector3)> apply) {
    // The jerks are drawn now, from the game's random source, so that a seed replays them.
    const int count = std::max(1, int(std::round(float(vibrato) * seconds)));
    // The corners of the path. With 5 jerks the fades are 1, 0.8, 0.6, 0.4 and 0.2, and the zero
    // point added last brings it to rest.
    std::vector<Vector3> points;
    Vector3 direction = Random::OnUnitSphere();
    for (int i = 0; i < count; ++i) {
        const float fade = 1 - float(i) / float(count);
        points.push_back(direction * strength * fade);
        const Vector3 back = -direction;
        // At right angles to `back`, so that the jerk strays by the full angle. A random vector
        // parallel to `back` gives no axis, and the jerk goes straight back.
        const Vector3 axis = Cross(back, Random::OnUnitSphere()).Normalized();
        const float turn = Random::Range(-randomness, randomness);
        direction = axis == Vector3() ? back : Quaternion::AngleAxis(turn, axis) * back;
    }
    points.push_back(Vector3());
    return Progress(target, seconds,
                    [points = std::move(points), apply = std::move(apply)](float t) {
                        // Clamped because an ease may overshoot. With 6 points, t = 0.5 gives
                        // position 2.5, halfway from point 2 to point 3. At t = 1 the index is
                        // held at 4 so that `index + 1` exists.
                        const float position = Clamp01(t) * float(points.size() - 1);
                        const auto index = std::min(size_t(position), points.size() - 2);
                        apply(Lerp(points[index], points[index + 1], position - float(index)));
                    })
        .SetEase(Ease::Linear);
}

Tween Tween::ShakeScale(SceneObject& object, Vector3 strength, float seconds, int vibrato,
                        float randomness) {
    return Shake(object, strength, seconds, vibrato, randomness, OffsetScale(object));
}

Tween Tween::ShakeRotation(SceneObject& object, Vector3 degrees, float seconds, int vibrato,
                           float randomness) {
    return Shake(object, degrees, seconds, vibrato, randomness, OffsetRotation(object));
}

// The setters write through the handle to the shared state, and do nothing once the tween is gone.
Tween Tween::SetEase(Ease ease) const {
    if (TweenState* state = _state)
        state->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (TweenState* state = _state)
        state->delay = seconds;
    return *this;
}

Tween Tween::SetId(std::string id) const {
    if (TweenState* state = _state)
        state->id = std::move(id);
    return *this;
}

Tween Tween::SetLoops(int count, Loop loop) const {
    if (TweenState* state = _state) {
        // The total number of passes: a yoyo there and back needs 2. With 0, or a negative count
        // other than `Forever`, the tween completes on its first update past the delay.
        state->loops = count;
        state->loop = loop;
    }
    return *this;
}

Tween Tween::OnComplete(Callback<> callback) const {
    if (TweenState* state = _state)
        state->onComplete = std::move(callback);
    return *this;
}

void Tween::Kill() const {
    if (TweenState* state = _state)
        TweenRunner::Get().Kill(*state);
}

void Tween::KillAll(const Tracked& target) { TweenRunner::Get().KillAll(target.GetLifetime()); }
void Tween::KillAll(std::string_view id) { TweenRunner::Get().KillAll(id); }
void Tween::CompleteAll(const Tracked& target) {
    TweenRunner::Get().CompleteAll(target.GetLifetime());
}
bool Tween::IsTweening(const Tracked& target) {
    return TweenRunner::Get().IsTweening(target.GetLifetime());
}

} // namespace Vorlan
