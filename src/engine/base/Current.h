#pragma once

#include <stdexcept>

namespace Vorlan {

/// The base of a system of which one instance exists at a time, reached as `T::Get()`. Its owner
/// decides how long it lives, so each test gets a fresh one.
template <class T> class Current {
public:
    static bool Exists() { return _instance != nullptr; }

    static T& Get() {
        if (!_instance)
            throw std::logic_error("A system was used before it started or after it stopped");
        return static_cast<T&>(*_instance);
    }

    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;

protected:
    Current() {
        if (_instance)
            throw std::logic_error("A system was started twice");
        _instance = this;
    }
    ~Current() { _instance = nullptr; }

private:
    static inline Current* _instance = nullptr;
};

} // namespace Vorlan
