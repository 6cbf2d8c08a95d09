/*
 * Runs coroutines as a list of runs, each owning its outermost frame and remembering the innermost
 * suspended one. `Start` steps a routine at once; a wait reports back through `Suspended`, and a
 * later `RunPhase` resumes that innermost frame when its phase and frame match. Awaited routines
 * pass control to each other directly, inside a single `Resume`. Stopping only sets a flag, and
 * the frames are destroyed at the end of a pass or in `Clear`.
 */
#include "engine/scene/RoutineScheduler.h"

#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <cmath>

namespace Vorlan {

RoutineRun::~RoutineRun() {
    // Destroying the outermost frame destroys the routines that it awaits with it.
    if (root)
        root.destroy();
}

// The awaited routine joins the run of its awaiter, and returning its handle starts it at once
// without deepening the stack.
Routine::Handle Routine::await_suspend(Handle awaiting) noexcept {
    promise_type& promise = _handle.promise();
    promise.parent = awaiting;
    promise.run = awaiting.promise().run;
    return _handle;
}

void Routine::await_resume() const {
    if (_handle.promise().exception)
        std::rethrow_exception(_handle.promise().exception);
}

std::coroutine_handle<>
Routine::promise_type::ResumeParent::await_suspend(Handle finished) noexcept {
    // The finished frame stays suspended until its `Routine` is destroyed, so `await_resume` in
    // the parent can still read the exception. A root has no parent, and control returns to
    // `Resume`.
    if (const Handle parent = finished.promise().parent)
        return parent;
    return std::noop_coroutine();
}

void Routine::promise_type::Suspend(const Wait& wait) {
    if (run)
        RoutineScheduler::Get().Suspended(*run, Handle::from_promise(*this), wait);
}

// False as soon as a stop is asked for, even though the frame lives on until a pass removes it.
bool RoutineHandle::IsRunning() const {
    const RoutineRun* run = _run;
    return run && !run->finished && !run->stopped;
}

void RoutineHandle::Stop() const {
    if (RoutineRun* run = _run)
        run->stopped = true;
}

Routine WaitForAll(std::vector<RoutineHandle> routines) {
    // Waiting in turn still ends with the last one: a routine that has ended meanwhile passes its
    // test without suspending.
    for (const RoutineHandle& routine : routines)
        co_await WaitWhile([&routine] { return routine.IsRunning(); });
}

TimedWait WaitSeconds(float seconds) {
    // The small offset absorbs rounding. At 60 frames a second, 0.1f gives about 6.00000009
    // frames, which would otherwise round up to 7 instead of 6.
    const auto frames = int64_t(std::ceil(double(seconds) * Time::FramesPerSecond - 1e-4));
    return TimedWait(Wait::Phase::Frame, frames < 1 ? 1 : frames);
}

RoutineHandle RoutineScheduler::Start(Component& starter, Routine routine,
                                      Callback<const std::exception&> onError) {
    auto run = std::make_unique<RoutineRun>();
    // Ownership of the frame moves to the run; `routine` is left empty, so its destructor does not
    // destroy it.
    run->root = std::exchange(routine._handle, {});
    run->root.promise().run = run.get();
    run->innermost = run->root;
    run->object = &starter.Object();
    run->deactivations = starter.Object()._deactivations;
    run->starter = &starter;
    run->onError = std::move(onError);
    RoutineRun& started = *run;
    // Listed before its first step, which may start further routines and reallocate the list.
    // `started` stays valid because the run itself lives on the heap.
    _runs.push_back(std::move(run));
    Resume(started);
    return RoutineHandle(&started);
}

void RoutineScheduler::Suspended(RoutineRun& run, Routine::Handle handle, const Wait& wait) {
    run.innermost = handle;
    run.wait = wait;
    run.dueFrame = Time::Frame() + wait.frames;
    // Keeps a routine that suspends during a pass from being resumed again in it. One that
    // suspends between passes is eligible in the next, which has a new number.
    run.pass = _pass;
}

bool RoutineScheduler::ShouldEnd(const RoutineRun& run) {
    const SceneObject* object = run.object;
    // Comparing the count catches an object that was deactivated and activated again between
    // passes: 3 at the start and 4 now ends the run.
    if (run.stopped || !object || object->_deactivations != run.deactivations)
        return true;
    // One destroyed owner anywhere in the chain of awaiting routines ends the whole run.
    for (Routine::Handle handle = run.innermost; handle; handle = handle.promise().parent)
        if (handle.promise().hasSelf && !handle.promise().self.IsAlive())
            return true;
    return false;
}

void RoutineScheduler::RunPhase(Wait::Phase phase) {
    ++_pass;
    // Routines started during the pass are appended beyond `count` and have had their first step
    // already.
    const size_t count = _runs.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineRun& run = *_runs[i];
        if (run.finished || !run.innermost)
            continue;
        // Checked in every phase, so a run ends without waiting for its own phase to come round.
        if (ShouldEnd(run)) {
            run.finished = true;
            continue;
        }
        if (run.wait.phase != phase || run.pass == _pass)
            continue;
        if (phase == Wait::Phase::Frame && !IsDue(run))
            continue;
        Resume(run);
    }
    // Frames are destroyed once the list is whole again, since a local's destructor may start a
    // routine.
    const auto over = std::stable_partition(
        _runs.begin(), _runs.end(),
        [](const std::unique_ptr<RoutineRun>& run) { return !run->finished; });
    std::vector<std::unique_ptr<RoutineRun>> ended(std::make_move_iterator(over),
                                                   std::make_move_iterator(_runs.end()));
    _runs.erase(over, _runs.end());
}

bool RoutineScheduler::IsDue(RoutineRun& run) {
    if (Time::Frame() < run.dueFrame)
        return false;
    try {
        return !run.wait.isOver || run.wait.isOver(run.wait.argument);
    } catch (...) {
        // A condition that throws ends its routine, as if the routine itself had thrown.
        run.finished = true;
        Report(run, std::current_exception());
        return false;
    }
}

void RoutineScheduler::Resume(RoutineRun& run) {
    // Emptied so that a wait must fill it again. If it is still empty afterwards and the root is
    // not done, nothing registered a wait and no pass could resume the routine.
    const Routine::Handle handle = std::exchange(run.innermost, {});
    handle.resume();
    if (run.root.done()) {
        run.finished = true;
        if (run.root.promise().exception)
            Report(run, run.root.promise().exception);
    } else if (!run.innermost) {
        run.finished = true;
        Log::Error("A routine waited for something that is not a routine or a wait");
    }
}

void RoutineScheduler::Report(RoutineRun& run, std::exception_ptr error) {
    // The outer try also covers the handlers, whose exceptions would otherwise leave `RunPhase`
    // and skip the remaining runs.
    try {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& exception) {
            if (run.onError)
                run.onError(exception);
            else if (const Component* starter = run.starter)
                ReportException(*starter, exception);
            else
                Log::Exception("A routine failed: {}", exception.what());
        }
    } catch (const std::exception& exception) {
        Log::Exception("A routine's error handler failed: {}", exception.what());
    } catch (...) {
        Log::Exception("A routine failed with an exception of an unknown type");
    }
}

// Only flags the runs, so a routine may call this on its own starter while it is executing.
void RoutineScheduler::StopAll(const Component& starter) {
    for (const std::unique_ptr<RoutineRun>& run : _runs)
        if (run->starter.Get() == &starter)
            run->stopped = true;
}

void RoutineScheduler::Clear() {
    // Frames are destroyed one run at a time, since a local's destructor may reach the scheduler.
    while (!_runs.empty()) {
        // Moved out first, so a destructor that starts a routine adds to a list that is not being
        // destroyed. The loop then clears those too.
        std::vector<std::unique_ptr<RoutineRun>> runs = std::move(_runs);
        _runs.clear();
        runs.clear();
    }
}

} // namespace Vorlan
