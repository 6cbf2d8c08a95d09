#pragma once

#include "engine/base/Current.h"
#include "engine/scene/Routine.h"

#include <memory>
#include <vector>

namespace Vorlan {

class Component;
class SceneObject;

/// One started routine with the routines it awaits: what it waits for and what ends it.
struct RoutineRun : Tracked {
    RoutineRun() = default;
    RoutineRun(const RoutineRun&) = delete;
    ~RoutineRun();

    Routine::Handle root;
    /// The routine of the chain that is suspended, or none while it runs or once it is over.
    Routine::Handle innermost;
    Wait wait;
    int64_t dueFrame = 0;
    uint64_t pass = 0; ///< The pass in which it last suspended, which may not resume it again.
    Ref<SceneObject> object;
    uint32_t deactivations = 0;
    Ref<Component> starter;
    Callback<const std::exception&> onError;
    bool stopped = false;
    bool finished = false;
};

/// Steps every routine at its phase of the frame, and ends those whose object was deactivated or
/// whose owner was destroyed.
class RoutineScheduler : public Current<RoutineScheduler> {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler() { Clear(); }

    RoutineHandle Start(Component& starter, Routine routine,
                        Callback<const std::exception&> onError);
    /// Resumes the routines that wait for this phase and are due.
    void RunPhase(Wait::Phase phase);
    void StopAll(const Component& starter);
    /// Ends every routine at once, as the engine stops.
    void Clear();

    /// Called by a routine as it suspends.
    void Suspended(RoutineRun& run, Routine::Handle handle, const Wait& wait);
    static RoutineHandle HandleOf(RoutineRun& run) { return RoutineHandle(&run); }

private:
    static bool ShouldEnd(const RoutineRun& run);
    static bool IsDue(RoutineRun& run);
    void Resume(RoutineRun& run);
    static void Report(RoutineRun& run, std::exception_ptr error);

    std::vector<std::unique_ptr<RoutineRun>> _runs;
    uint64_t _pass = 0;
};

} // namespace Vorlan
