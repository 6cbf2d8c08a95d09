#pragma once

#include "engine/base/Callback.h"

#include <vector>

namespace Vorlan {

/// Calls its listeners in the order they subscribed. A subscription ends with its owner, so
/// nothing needs to unsubscribe when it is destroyed.
template <class... Args> class Event {
public:
    template <class Owner, class Function> void Subscribe(Owner* owner, Function function) {
        Subscribe(Callback<Args...>(owner, std::move(function)));
    }

    void Subscribe(Callback<Args...> listener) {
        std::erase_if(_listeners, [](const Callback<Args...>& known) { return !known; });
        _listeners.push_back(std::move(listener));
    }

    /// Ends every subscription of `owner`.
    void Unsubscribe(const Tracked* owner) {
        std::erase_if(_listeners, [owner](const Callback<Args...>& listener) {
            return listener.OwnerLifetime() == owner->GetLifetime();
        });
    }

    void Clear() { _listeners.clear(); }

    /// Calls those that were subscribed when it began, so listeners may subscribe and unsubscribe.
    void Raise(Args... args) const {
        for (const Callback<Args...>& listener : std::vector(_listeners))
            listener(args...);
    }

private:
    std::vector<Callback<Args...>> _listeners;
};

} // namespace Vorlan
