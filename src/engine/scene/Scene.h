#pragma once

#include "engine/scene/Component.h"

namespace Vorlan {

/// A loaded file of `content/scenes/`. It owns its root objects.
class Scene final : public Tracked {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    const std::vector<SceneObject*>& Roots() const { return _roots; }

    /// The `T` of the first root object that has one, or null.
    template <class T> Ref<T> GetInRoots() const {
        for (const SceneObject* root : _roots)
            if (const Ref<T> component = root->Get<T>())
                return component;
        return nullptr;
    }

private:
    friend class SceneObject;
    friend class World;

    std::string _name;
    std::vector<SceneObject*> _roots;
    bool _unloading = false;
};

/// A scene's load or unload, which finishes in a later frame.
class SceneOperation {
public:
    /// A load is done once the scene's components have started, or once it has failed.
    bool IsDone() const { return _state->done; }
    /// Reaches 0.9 when the file is read, and 1 when the operation is done.
    float Progress() const { return _state->done ? 1 : _state->progress; }
    /// May outlive this operation: a state that is gone was done.
    auto Completion() const {
        return WaitUntil([state = Ref<const State>(_state.get())] {
            const State* known = state;
            return !known || known->done;
        });
    }

private:
    friend class World;
    struct State : Tracked {
        bool done = false;
        float progress = 0;
    };
    std::shared_ptr<State> _state = std::make_shared<State>();
};

/// Scenes load beside one another, by name.
namespace Scenes {

bool CanLoad(std::string_view name);
/// A file that does not load logs one line, and the operation ends with no scene.
SceneOperation Load(std::string_view name);
SceneOperation Unload(std::string_view name);
Ref<Scene> Find(std::string_view name);
/// In load order.
std::vector<Ref<Scene>> Loaded();
/// Every object of every loaded scene, parents first.
std::vector<SceneObject*> AllObjects();

} // namespace Scenes
} // namespace Vorlan
