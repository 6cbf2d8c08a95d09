/*
 * Takes components through creation, enabling and disabling, and keeps the table of factories by
 * name. Refresh compares what a component should be doing with what its flags say and runs the
 * hooks that close the gap. World keeps the hook lists and the queues for starting and destroying.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/scene/World.h"

#include <map>

namespace Vorlan {

void ReportException(const Component& component, const std::exception& error) {
    const Ref<SceneObject> object = &component.Object();
    Log::Exception("{} on {}: {}", TypeName(typeid(component)), object ? object->Path() : "?",
                   error.what());
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled)
        return;
    _enabled = enabled;
    Refresh();
}

// Does nothing when the state already matches. Each flag is set before its hook runs, so a hook
// that calls SetEnabled comes back in here without running the same hook twice.
void Component::Refresh() {
    // Worked out afresh at each use, because OnCreate may itself disable the component.
    const auto shouldRun = [this] { return _object->IsActive() && _enabled && !_destroyed; };
    if (!_created && _object->IsActive() && !_destroyed) {
        // A component is created with its object, even while it is disabled.
        _created = true;
        World::Guarded(*this, [this] { OnCreate(); });
    }
    if (shouldRun() && !_running) {
        _running = true;
        World& world = World::Get();
        // Only a component that has started goes straight onto the hook lists. The first time, it
        // queues for its start instead.
        if (_started)
            world.ListHooks(*this);
        else
            world.QueueStart(*this);
        World::Guarded(*this, [this] { OnEnable(); });
    } else if (!shouldRun() && _running) {
        _running = false;
        World::Get().UnlistHooks(*this);
        World::Guarded(*this, [this] { OnDisable(); });
    }
}

RoutineHandle Component::StartRoutine(Routine routine, Callback<const std::exception&> onError) {
    if (!_object->IsActive()) {
        Log::Error("{} on {} started a routine while its object was inactive",
                   TypeName(typeid(*this)), _object->Path());
        return {};
    }
    return RoutineScheduler::Get().Start(*this, std::move(routine), std::move(onError));
}

void Component::StopAllRoutines() { RoutineScheduler::Get().StopAll(*this); }

void Component::Destroy() {
    if (!_destroyed)
        World::Get().QueueDestroy(*this);
}

void Component::PhysicsUpdate() { World::Get().DropHook(*this, HookList::Step); }
void Component::Update() { World::Get().DropHook(*this, HookList::Frame); }
void Component::LateUpdate() { World::Get().DropHook(*this, HookList::Late); }

namespace {
// Registration runs while statics are initialised, in no fixed order between source files. A
// static inside a function is built on first use, so it is ready for the first caller.
std::map<std::string, ComponentFactory, std::less<>>& Factories() {
    static std::map<std::string, ComponentFactory, std::less<>> factories;
    return factories;
}
} // namespace

// Returns true only so that `VORLAN_COMPONENT` can call it from a static's initialiser.
bool RegisterComponent(const char* name, ComponentFactory create) {
    if (!Factories().emplace(name, create).second)
        throw std::logic_error(std::string("Two components are named ") + name);
    return true;
}

ComponentFactory FindComponentFactory(std::string_view name) {
    const auto found = Factories().find(name);
    return found == Factories().end() ? nullptr : found->second;
}

} // namespace Vorlan
