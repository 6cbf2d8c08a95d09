#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace Vorlan {

/// The name of a type as it is written in code, without its namespaces.
std::string TypeName(const std::type_info& type);

/// Thrown when a null `Ref` is followed. The engine logs it and carries on with the next hook.
struct NullReference : std::logic_error {
    using std::logic_error::logic_error;
};

/// Tells whether one `Tracked` object still exists. Main thread only.
class Lifetime {
public:
    bool IsAlive() const { return generations[_slot] == _generation; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Tracked;

    /// The current generation of each slot. Slot 0 is never alive.
    static const uint32_t* generations;

    uint32_t _slot = 0;
    uint32_t _generation = 0;
};

/// The base of whatever a `Ref` can point to and whatever can own a callback or a tween.
class Tracked {
public:
    Tracked();
    /// A copy is another object, with a lifetime of its own.
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }

    Lifetime GetLifetime() const { return _lifetime; }

protected:
    ~Tracked() { EndLifetime(); }
    /// Makes every reference to this object read null, ahead of its destructor.
    void EndLifetime();

private:
    Lifetime _lifetime;
};

namespace Detail {
[[noreturn]] void ThrowNullReference(const std::type_info& pointerType);
}

/// A weak pointer that reads null once its target is destroyed. `T` may be only declared.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _lifetime(target ? target->GetLifetime() : Lifetime()) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return _lifetime.IsAlive() ? _target : nullptr; }
    operator T*() const { return Get(); }

    /// These two throw `NullReference` when there is no target.
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_lifetime.IsAlive())
            Detail::ThrowNullReference(typeid(T*));
        return _target;
    }

private:
    T* _target = nullptr;
    Lifetime _lifetime;
};

} // namespace Vorlan
