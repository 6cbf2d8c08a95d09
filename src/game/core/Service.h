#pragma once

#include "engine/base/Ref.h"

namespace Vorlan {
inline namespace ServiceLocator {

/// The one slot in which a service of type `T` is found. A service registers when it is created.
/// The slot is weak, so it empties by itself when the service is destroyed.
template <class T> class Service {
public:
    static bool Exists() { return _instance != nullptr; }
    /// Null when none is registered.
    static Ref<T> Get() { return _instance; }

    static void Register(T* instance, bool ignoreExisting = false) {
        if (Exists() && !ignoreExisting)
            throw std::logic_error("Trying to register \"" + TypeName(typeid(T)) +
                                   "\" as service - when this type is already registered!");
        if (!instance)
            throw std::logic_error("Trying to register null instance as service!");
        _instance = instance;
    }

    static void Unregister(T* instance, bool force = false) {
        if (force || instance == _instance)
            _instance = nullptr;
    }

private:
    static inline Ref<T> _instance;
};

} // namespace ServiceLocator
} // namespace Vorlan
