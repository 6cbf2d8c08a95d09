#pragma once

#include "engine/base/Ref.h"

#include <functional>
#include <type_traits>

namespace Vorlan {

/// A function with an owner. Calling it does nothing when it is empty or its owner is gone, so it
/// may safely capture the owner's `this`.
///
///     Fetch({this, [this](const Profile& profile) { Show(profile); }}, {this, &Popup::OnError});
///
/// The function may also take no arguments at all, when it has no use for them.
template <class... Args> class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Owner, class Function>
    Callback(Owner* owner, Function function) : _owner(owner->GetLifetime()) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            if constexpr (std::is_invocable_v<Function, Owner*, Args...>)
                _function = [=](Args... args) { (owner->*function)(std::forward<Args>(args)...); };
            else
                _function = [=](Args...) { (owner->*function)(); };
        } else if constexpr (std::is_invocable_v<Function&, Args...>) {
            _function = std::move(function);
        } else {
            _function = [function = std::move(function)](Args...) mutable { function(); };
        }
    }

    void operator()(Args... args) const {
        if (!_owner.IsAlive())
            return;
        // A copy runs, because a callback may replace or clear itself.
        const std::function<void(Args...)> function = _function;
        function(std::forward<Args>(args)...);
    }

    /// Whether calling it would do anything.
    explicit operator bool() const { return _owner.IsAlive(); }
    Lifetime OwnerLifetime() const { return _owner; }

private:
    Lifetime _owner;
    std::function<void(Args...)> _function;
};

} // namespace Vorlan
