/*
 * Runs the life of scenes, objects and components, from loading to destruction. Requests are
 * queued: `RunStarts` builds and activates scenes, starts components and then lists their hooks,
 * and `RunDestruction` frees what was doomed. Callbacks may queue more work during either, so the
 * loops walk copies, indices or swapped-out batches, and queued components and objects are held as
 * `Ref`s that turn null when they are gone.
 */
#include "engine/scene/World.h"

#include "engine/base/Log.h"
#include "engine/content/Assets.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/SceneFile.h"

#include <algorithm>

namespace Vorlan {

void HookList::Add(Component& component) {
    int32_t& slot = component._hookSlots[_kind];
    // Either listed already, or marked `Unused` by `Drop`, which keeps later calls from listing it
    // again.
    if (slot != Component::NotListed)
        return;
    slot = int32_t(_entries.size());
    _entries.push_back(&component);
}

void HookList::Remove(Component& component) {
    int32_t& slot = component._hookSlots[_kind];
    if (slot < 0)
        return;
    // A hole instead of an erase keeps the other slots true and a running loop in step.
    _entries[size_t(slot)] = nullptr;
    ++_holes;
    slot = Component::NotListed;
}

void HookList::Drop(Component& component) {
    Remove(component);
    component._hookSlots[_kind] = Component::Unused;
}

void HookList::Run() {
    _running = true;
    // Components added during the run wait for the next one, and those removed are met as null.
    const size_t count = _entries.size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = _entries[i];
        if (!component)
            continue;
        switch (_kind) {
        case Step: World::Guarded(*component, [component] { component->PhysicsUpdate(); }); break;
        case Frame: World::Guarded(*component, [component] { component->Update(); }); break;
        case Late: World::Guarded(*component, [component] { component->LateUpdate(); }); break;
        }
    }
    _running = false;
    Compact();
}

void HookList::Compact() {
    if (_holes == 0 || _running)
        return;
    // Order is kept. [A, null, C] becomes [A, C], and C's slot goes from 2 to 1.
    std::erase(_entries, nullptr);
    for (size_t i = 0; i < _entries.size(); ++i)
        _entries[i]->_hookSlots[_kind] = int32_t(i);
    _holes = 0;
}

// Kept out of `_scenes`, so that `Find`, `Loaded` and `AllObjects` do not show prototypes.
World::World() : _prototypes(std::make_unique<Scene>("Prototypes")) {}

void World::Clear() {
    _routines.Clear();
    _tweens.Clear();
    // An `OnDestroy` may cause a new default scene to be made while the last one goes, hence a
    // loop until none is left.
    while (!_scenes.empty())
        DestroyScene(*_scenes.back());
    for (SceneObject* root : std::vector(_prototypes->_roots))
        Discard(*root);
    // Again, for what `OnDestroy` callbacks have added since.
    _routines.Clear();
    _tweens.Clear();
    _starts.clear();
    _doomedObjects.clear();
    _doomedComponents.clear();
    _loads.clear();
    _unloads.clear();
}

void World::RunStarts() {
    for (size_t i = 0; i < _loads.size(); ++i) {
        // Moved out first, because a load requested during this one may make `_loads` reallocate.
        PendingLoad load = std::move(_loads[i]);
        LoadNow(load);
    }
    _loads.clear();
    // Starts that others cause are run in the same pass, before anyone's first frame.
    for (size_t i = 0; i < _starts.size(); ++i) {
        Component* component = _starts[i];
        if (!component || !component->_running || component->_started)
            continue;
        // Set before the call, so that a component queued twice starts once.
        component->_started = true;
        Guarded(*component, [component] { component->OnStart(); });
        // `OnStart` may have stopped the component, so this checks again before its hooks can run.
        if (const Ref<Component> alive = component; alive && alive->_running)
            ListHooks(*alive);
    }
    _starts.clear();
    // Reported only after the start pass, so that whoever waits on a load does not find its scene
    // half started.
    for (SceneOperation& operation : _loadsStarting)
        operation._state->done = true;
    _loadsStarting.clear();
}

std::unique_ptr<Scene> World::Build(std::string_view name) {
    auto scene = std::make_unique<Scene>(std::string(name));
    ObjectBuilder builder("scenes/" + std::string(name) + ".json");
    try {
        const SceneFile& source = Assets::Load<SceneFile>(name);
        for (const Json& object : source.objects)
            builder.Build(object, nullptr, *scene);
        builder.ReadFields();
    } catch (...) {
        builder.Discard();
        throw;
    }
    return scene;
}

// A trial build: the objects are not activated and are dropped without `OnDestroy`. A failure
// reaches the caller as an exception.
void World::Verify(std::string_view name) {
    const std::unique_ptr<Scene> scene = Build(name);
    for (SceneObject* root : std::vector(scene->_roots))
        Discard(*root);
}

void World::LoadNow(PendingLoad& load) {
    std::unique_ptr<Scene> scene;
    try {
        scene = Build(load.name);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        // A failed load also counts as done, or a waiter would wait forever.
        load.operation._state->done = true;
        return;
    }
    Scene& loaded = *scene;
    // Listed before activation, so that code run by it can find its own scene.
    _scenes.push_back(std::move(scene));
    load.operation._state->progress = 0.9f;
    for (SceneObject* root : std::vector(loaded._roots))
        root->RefreshActive();
    _loadsStarting.push_back(load.operation);
}

void World::RunDestruction() {
    while (!_doomedComponents.empty() || !_doomedObjects.empty()) {
        // The batch is swapped out, since `OnDestroy` may doom more, and the outer loop goes on
        // until both lists are empty. A ref is null if the component was queued twice or went with
        // its object.
        for (const Ref<Component>& doomed : std::exchange(_doomedComponents, {})) {
            Component* component = doomed;
            if (!component)
                continue;
            component->Refresh();
            if (component->_created)
                Guarded(*component, [component] { component->OnDestroy(); });
            std::erase_if(component->_object->_components,
                          [component](const std::unique_ptr<Component>& owned) {
                              return owned.get() == component;
                          });
        }
        for (const Ref<SceneObject>& doomed : std::exchange(_doomedObjects, {}))
            if (SceneObject* object = doomed)
                DestroyObject(*object);
    }
    // A scene queued twice is gone the second time, but that operation is completed as well.
    for (PendingUnload& unload : std::exchange(_unloads, {})) {
        if (Scene* scene = unload.scene)
            DestroyScene(*scene);
        unload.operation._state->done = true;
    }
}

void World::DestroyObject(SceneObject& object) {
    const std::vector<SceneObject*> subtree = object.Subtree();
    // The whole subtree is marked before the first `OnDestroy`, so a callback sees its relatives
    // as doomed too.
    for (SceneObject* member : subtree)
        member->_destroyed = true;
    object.RefreshActive();
    // Children go before their parents, and references to them hold until all are done.
    for (auto member = subtree.rbegin(); member != subtree.rend(); ++member)
        for (const std::unique_ptr<Component>& owned : (*member)->_components) {
            Component* component = owned.get();
            component->_destroyed = true;
            if (component->_created)
                Guarded(*component, [component] { component->OnDestroy(); });
        }
    std::erase(object.Siblings(), &object);
    delete &object;
}

void World::DestroyScene(Scene& scene) {
    // Makes `DefaultScene` pass this scene over, so that parentless objects made by an `OnDestroy`
    // do not land in a scene about to be freed.
    scene._unloading = true;
    for (SceneObject* root : std::vector(scene._roots))
        DestroyObject(*root);
    std::erase_if(
        _scenes, [&scene](const std::unique_ptr<Scene>& loaded) { return loaded.get() == &scene; });
}

// Skips deactivation and `OnDestroy`, unlike `DestroyObject`, so it suits objects that were never
// activated.
void World::Discard(SceneObject& object) {
    std::erase(object.Siblings(), &object);
    delete &object;
}

void World::SetPaused(bool paused) {
    for (SceneObject* object : Scenes::AllObjects())
        for (const std::unique_ptr<Component>& owned : object->_components)
            if (Component* component = owned.get(); component->_running)
                Guarded(*component, [component, paused] { component->OnPause(paused); });
}

Scene& World::DefaultScene() {
    for (const std::unique_ptr<Scene>& scene : _scenes)
        if (!scene->_unloading)
            return *scene;
    _scenes.push_back(std::make_unique<Scene>("Runtime"));
    return *_scenes.back();
}

// Nothing is read until `RunStarts`. Repeats are not checked for, so loading a name twice gives
// two scenes, and `Find` returns the older.
SceneOperation World::Load(std::string_view name) {
    SceneOperation operation;
    _loads.push_back({std::string(name), operation});
    return operation;
}

SceneOperation World::Unload(std::string_view name) {
    SceneOperation operation;
    // A scene whose load is still queued is not found here.
    const Ref<Scene> scene = Find(name);
    if (!scene) {
        Log::Error("Cannot unload the scene '{}', which is not loaded", name);
        operation._state->done = true;
        return operation;
    }
    _unloads.push_back({scene, operation});
    return operation;
}

Ref<Scene> World::Find(std::string_view name) const {
    for (const std::unique_ptr<Scene>& scene : _scenes)
        if (scene->Name() == name)
            return scene.get();
    return nullptr;
}

std::vector<Ref<Scene>> World::Loaded() const {
    std::vector<Ref<Scene>> scenes;
    for (const std::unique_ptr<Scene>& scene : _scenes)
        scenes.emplace_back(scene.get());
    return scenes;
}

void World::QueueStart(Component& component) { _starts.emplace_back(&component); }

void World::ListHooks(Component& component) {
    _stepHooks.Add(component);
    _frameHooks.Add(component);
    _lateHooks.Add(component);
}

void World::UnlistHooks(Component& component) {
    _stepHooks.Remove(component);
    _frameHooks.Remove(component);
    _lateHooks.Remove(component);
}

void World::DropHook(Component& component, HookList::Kind kind) {
    switch (kind) {
    case HookList::Step: _stepHooks.Drop(component); break;
    case HookList::Frame: _frameHooks.Drop(component); break;
    case HookList::Late: _lateHooks.Drop(component); break;
    }
}

void World::QueueDestroy(SceneObject& object) {
    // Marked at once but freed later, in `RunDestruction`. Its descendants are marked only in
    // `DestroyObject`.
    object._destroyed = true;
    _doomedObjects.emplace_back(&object);
}

void World::QueueDestroy(Component& component) {
    component._destroyed = true;
    _doomedComponents.emplace_back(&component);
}

namespace Scenes {

bool CanLoad(std::string_view name) { return Assets::Has<SceneFile>(name); }
SceneOperation Load(std::string_view name) { return World::Get().Load(name); }
SceneOperation Unload(std::string_view name) { return World::Get().Unload(name); }
Ref<Scene> Find(std::string_view name) { return World::Get().Find(name); }
std::vector<Ref<Scene>> Loaded() { return World::Get().Loaded(); }

// Scenes come in load order, each root's subtree parents first. The plain pointers hold only until
// objects are next destroyed.
std::vector<SceneObject*> AllObjects() {
    std::vector<SceneObject*> objects;
    for (const Ref<Scene>& scene : Loaded())
        for (const SceneObject* root : scene->Roots()) {
            const std::vector<SceneObject*> subtree = root->Subtree();
            objects.insert(objects.end(), subtree.begin(), subtree.end());
        }
    return objects;
}

} // namespace Scenes
} // namespace Vorlan
