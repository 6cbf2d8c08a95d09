#pragma once

#include "engine/base/Fields.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace Vorlan {

class Collider;
struct Contact;

/// A piece of behaviour or data on a scene object. Its source file says `VORLAN_COMPONENT(Name);`
/// so that content can name it. An exception that leaves a hook is logged, and the frame goes on.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    virtual ~Component() = default;

    /// Lists the fields that content sets, and the operations that buttons may call.
    virtual void Describe(Fields&) {}

    SceneObject& Object() const { return *_object; }
    /// A component on the same object, or null.
    template <class T> Ref<T> Get() const { return _object->Get<T>(); }

    bool IsEnabled() const { return _enabled; }
    /// A disabled component gets no frame, step or trigger hooks. Its routines go on.
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _running; }

    /// Runs `routine` to its first wait, then steps it until it ends or the object is deactivated.
    /// An exception that it ends with goes to `onError`, or else to the log. On an inactive object
    /// it logs an error and does nothing.
    RoutineHandle StartRoutine(Routine routine, Callback<const std::exception&> onError = {});
    void StopAllRoutines();

    /// Removes this component at the end of the frame.
    void Destroy();

    // The physics calls these four. Their defaults note that the class leaves them be, and the
    // physics then calls them no more: never call them from an override.
    virtual void OnTriggerEnter(Collider&) { _leftCalls |= TriggerEnterCall; }
    /// Every physics step while they overlap, the first included.
    virtual void OnTriggerStay(Collider&) { _leftCalls |= TriggerStayCall; }
    virtual void OnTriggerExit(Collider&) { _leftCalls |= TriggerExitCall; }
    /// When two solid colliders begin to touch.
    virtual void OnContact(const Contact&) { _leftCalls |= ContactCall; }

    /// The physics calls above, as bits.
    enum PhysicsCall : uint8_t {
        TriggerEnterCall = 1,
        TriggerStayCall = 2,
        TriggerExitCall = 4,
        ContactCall = 8,
    };
    /// False once the component has shown that its class leaves every one of `calls` be.
    bool MayAnswer(uint8_t calls) const { return (_leftCalls & calls) != calls; }

protected:
    /// Once, when the object first becomes active. Every field and reference is set by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the component's first frame or step.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only if it was created. References to it still hold here.
    virtual void OnDestroy() {}
    /// The app lost or regained the screen.
    virtual void OnPause(bool /*paused*/) {}
    /// While running: the object or an ancestor got another parent, or the object another layer.
    virtual void OnHierarchyChanged() {}

    // These three defaults take the component off their list: never call them from an override.
    virtual void PhysicsUpdate();
    virtual void Update();
    /// After routines and tweens.
    virtual void LateUpdate();

private:
    friend class SceneObject;
    friend class World;
    friend class HookList;

    static constexpr int32_t NotListed = -1, Unused = -2;

    /// Creates, enables or disables the component to match its own and its object's state.
    void Refresh();

    SceneObject* _object = nullptr;
    int32_t _hookSlots[3] = {NotListed, NotListed, NotListed};
    bool _enabled = true;
    bool _created = false;
    bool _started = false;
    bool _running = false;
    bool _destroyed = false;
    uint8_t _leftCalls = 0; ///< The physics calls whose defaults have run.
};

/// Logs an exception that left a hook or a callback of `component`.
void ReportException(const Component& component, const std::exception& error);

using ComponentFactory = Component* (*)();
bool RegisterComponent(const char* name, ComponentFactory create);

#define VORLAN_COMPONENT(Type)                                                                     \
    [[maybe_unused]] static const bool registered##Type =                                          \
        ::Vorlan::RegisterComponent(#Type, []() -> ::Vorlan::Component* { return new Type; })

namespace Detail {
/// The object that a reference in content names; see `content/README.md`. Null for null.
SceneObject* ResolveObject(const Json& path, const ReadContext& context);
[[noreturn]] void ThrowMissingComponent(const Json& path, const std::type_info& type);
} // namespace Detail

template <class T> struct Codec<Ref<T>> {
    static void Read(Ref<T>& value, const Json& json, const ReadContext& context) {
        SceneObject* object = Detail::ResolveObject(json, context);
        if constexpr (std::same_as<T, SceneObject>) {
            value = object;
        } else {
            value = object ? object->Get<T>() : nullptr;
            if (object && !value)
                Detail::ThrowMissingComponent(json, typeid(T));
        }
    }
    static Json Write(const Ref<T>&) { Detail::ThrowNotWritable(); }
};

/// In content, an operation: "Component.Operation", on the nearest object that has that component,
/// or "Path:Component.Operation".
template <> struct Codec<Callback<>> {
    static void Read(Callback<>& value, const Json& json, const ReadContext& context);
    static Json Write(const Callback<>&) { Detail::ThrowNotWritable(); }
};

template <class T> Ref<T> SceneObject::Get() const {
    for (const std::unique_ptr<Component>& component : _components)
        if (T* match = dynamic_cast<T*>(component.get()))
            return match;
    return nullptr;
}

template <class T> Ref<T> SceneObject::GetInParents() const {
    const Ref<T> own = Get<T>();
    return own || !_parent ? own : _parent->GetInParents<T>();
}

template <class T> Ref<T> SceneObject::GetInChildren() const {
    Ref<T> match = Get<T>();
    for (size_t i = 0; !match && i < _children.size(); ++i)
        match = _children[i]->GetInChildren<T>();
    return match;
}

template <class T> std::vector<Ref<T>> SceneObject::GetAllInChildren() const {
    std::vector<Ref<T>> matches;
    for (const SceneObject* object : Subtree())
        for (const std::unique_ptr<Component>& component : object->_components)
            if (T* match = dynamic_cast<T*>(component.get()))
                matches.push_back(match);
    return matches;
}

template <class T, class... Args> T& SceneObject::Add(Args&&... args) {
    Component& component = Attach(std::make_unique<T>(std::forward<Args>(args)...));
    component.Refresh();
    return static_cast<T&>(component);
}

} // namespace Vorlan
