#pragma once

#include "engine/base/Current.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TweenRunner.h"

#include <memory>
#include <string>
#include <vector>

namespace Vorlan {

/// The components that get one kind of hook each frame or step, in the order they started.
/// A component leaves by running the base class's default hook, or by being disabled.
class HookList {
public:
    enum Kind { Step, Frame, Late };

    explicit HookList(Kind kind) : _kind(kind) {}

    void Add(Component& component);
    void Remove(Component& component);
    /// Marks the component as having no hook of this kind, so that it is never listed again.
    void Drop(Component& component);
    /// Calls the hook of every listed component; those added meanwhile wait for the next run.
    void Run();

private:
    void Compact();

    Kind _kind;
    std::vector<Component*> _entries;
    size_t _holes = 0;
    bool _running = false;
};

/// The loaded scenes and what runs their objects: hook lists, starts, destruction, routines and
/// tweens. The engine calls its phases in frame order.
class World : public Current<World> {
public:
    World();
    ~World() { Clear(); }

    /// Ends every routine and tween and destroys every scene, with their hooks, as the engine
    /// stops. The systems that components use must still exist.
    void Clear();

    // The phases of a frame that belong to the scene core.
    void RunStepHooks() { _stepHooks.Run(); }
    /// Loads the scenes asked for, then starts every component that is due.
    void RunStarts();
    void RunFrameHooks() { _frameHooks.Run(); }
    void RunLateHooks() { _lateHooks.Run(); }
    /// Destroys what was marked during the frame, and finishes unloads.
    void RunDestruction();
    void SetPaused(bool paused);

    RoutineScheduler& Routines() { return _routines; }
    TweenRunner& Tweens() { return _tweens; }

    /// The oldest loaded scene; one named "Runtime" is made when none is loaded.
    Scene& DefaultScene();
    /// Holds template prototypes. It is not loaded, and nothing in it ever becomes active.
    Scene& PrototypeScene() { return *_prototypes; }

    SceneOperation Load(std::string_view name);
    /// Builds a scene file and reads every field, then throws the scene away without running a
    /// hook: how the content check finds bad files. Throws `ContentError`.
    void Verify(std::string_view name);
    SceneOperation Unload(std::string_view name);
    Ref<Scene> Find(std::string_view name) const;
    std::vector<Ref<Scene>> Loaded() const;

    // Called by objects and components.
    void QueueStart(Component& component);
    void ListHooks(Component& component);
    void UnlistHooks(Component& component);
    void DropHook(Component& component, HookList::Kind kind);
    void QueueDestroy(SceneObject& object);
    void QueueDestroy(Component& component);
    /// Deletes an object that never became active, with no hooks: a failed build.
    static void Discard(SceneObject& object);

    /// Runs one hook, and keeps the frame going when it throws.
    template <class Hook> static void Guarded(Component& component, Hook hook) {
        try {
            hook();
        } catch (const std::exception& error) {
            ReportException(component, error);
        } catch (...) {
            ReportException(component, std::runtime_error("an exception of an unknown type"));
        }
    }

private:
    struct PendingLoad {
        std::string name;
        SceneOperation operation;
    };
    struct PendingUnload {
        Ref<Scene> scene;
        SceneOperation operation;
    };

    void LoadNow(PendingLoad& load);
    /// Every object of the file, inactive, with its fields read. Throws `ContentError`.
    std::unique_ptr<Scene> Build(std::string_view name);
    void DestroyObject(SceneObject& object);
    void DestroyScene(Scene& scene);

    RoutineScheduler _routines;
    TweenRunner _tweens;
    HookList _stepHooks{HookList::Step};
    HookList _frameHooks{HookList::Frame};
    HookList _lateHooks{HookList::Late};
    std::vector<Ref<Component>> _starts;
    std::vector<Ref<SceneObject>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
    std::vector<PendingLoad> _loads;
    std::vector<SceneOperation> _loadsStarting;
    std::vector<PendingUnload> _unloads;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::unique_ptr<Scene> _prototypes;
};

} // namespace Vorlan
