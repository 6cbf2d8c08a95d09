#pragma once

#include "engine/base/Callback.h"

#include <coroutine>
#include <exception>
#include <utility>
#include <vector>

namespace Vorlan {

struct RoutineRun;

/// What a suspended routine waits for. Made by the functions at the end of this file.
struct Wait {
    enum class Phase : uint8_t { Frame, PhysicsStep, EndOfFrame };

    Phase phase = Phase::Frame;
    int64_t frames = 0;              ///< How many frames must pass first.
    bool (*isOver)(void*) = nullptr; ///< Tested once a frame, when set.
    void* argument = nullptr;
};

/// A coroutine that is stepped by the frame loop. It does nothing until it is given to
/// `Component::StartRoutine` or awaited by another routine; then it runs at once to its first wait.
/// An exception goes to whoever awaits it. It ends early when the object that started it is
/// deactivated, or when the object whose member function it is gets destroyed.
///
/// Write routines as member functions with parameters by value. g++ 12 miscompiles some forms
/// without a warning, and `tools/check-routines` rejects them: inside a `co_await` expression put
/// no braces, no `?:` and no lambda (but for `WaitUntil` and `WaitWhile`), and put no `co_await`
/// in a condition. Name the routine first instead.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    ~Routine() {
        if (_handle)
            _handle.destroy();
    }

    bool await_ready() const noexcept { return false; }
    Handle await_suspend(Handle awaiting) noexcept;
    void await_resume() const;

private:
    friend class RoutineScheduler;
    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

struct Routine::promise_type {
    promise_type() = default;
    template <class Self, class... Parameters> promise_type(Self& object, Parameters&...) {
        if constexpr (std::is_base_of_v<Tracked, std::remove_cvref_t<Self>>) {
            self = object.GetLifetime();
            hasSelf = true;
        }
    }

    struct ResumeParent : std::suspend_always {
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ResumeParent final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }

    /// Tells the scheduler that this is the innermost routine of its run, and what it waits for.
    void Suspend(const Wait& wait);

    RoutineRun* run = nullptr;
    Handle parent;
    std::exception_ptr exception;
    Lifetime self; ///< Of the object whose member function this is.
    bool hasSelf = false;
};

/// Names a started routine. It may outlive the routine.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    friend class RoutineScheduler;
    explicit RoutineHandle(Ref<RoutineRun> run) : _run(run) {}

    Ref<RoutineRun> _run;
};

struct [[nodiscard]] TimedWait : std::suspend_always {
    explicit TimedWait(Wait::Phase phase, int64_t frames) : wait{phase, frames} {}
    void await_suspend(Routine::Handle routine) const { routine.promise().Suspend(wait); }

    Wait wait;
};

/// Tests `condition` at once, then once a frame.
template <class Condition, bool Expected> struct [[nodiscard]] ConditionWait : std::suspend_always {
    static_assert(std::is_trivially_copyable_v<Condition>,
                  "Capture by reference: g++ 12 destroys other captures twice inside co_await");

    explicit ConditionWait(Condition condition) : condition(condition) {}
    static bool IsOver(void* self) { return static_cast<ConditionWait*>(self)->await_ready(); }
    bool await_ready() { return bool(condition()) == Expected; }
    void await_suspend(Routine::Handle routine) {
        routine.promise().Suspend({Wait::Phase::Frame, 1, &IsOver, this});
    }

    Condition condition;
};

inline TimedWait WaitFrames(int count) { return TimedWait(Wait::Phase::Frame, count); }
inline TimedWait NextFrame() { return WaitFrames(1); }
/// At least one frame.
TimedWait WaitSeconds(float seconds);
inline TimedWait NextPhysicsStep() { return TimedWait(Wait::Phase::PhysicsStep, 0); }
/// Resumes after this frame has been drawn.
inline TimedWait EndOfFrame() { return TimedWait(Wait::Phase::EndOfFrame, 0); }
template <class Condition> auto WaitUntil(Condition c) { return ConditionWait<Condition, true>(c); }
template <class Condition> auto WaitWhile(Condition c) {
    return ConditionWait<Condition, false>(c);
}

/// Ends once every one of `routines` has ended, in whatever order they end. Name it, then await it:
///
///     Routine both = WaitForAll({StartRoutine(FetchTitleData()), StartRoutine(FetchCatalog())});
///     co_await both;
Routine WaitForAll(std::vector<RoutineHandle> routines);

} // namespace Vorlan
