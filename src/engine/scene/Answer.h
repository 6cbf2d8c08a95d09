#pragma once

#include "engine/scene/Routine.h"

namespace Vorlan {

/// Lets a routine wait for one of a request's callbacks. The answer owns the callbacks, so they
/// may capture the routine's locals: they are dropped if the routine ends first.
///
///     Answer answer;
///     FetchProfile(id, answer.Then([&](const Profile& fetched) { profile = fetched; }),
///                  answer.Done());
///     co_await answer.Arrival();
class Answer : public Tracked {
public:
    /// Converts to any `Callback`.
    template <class Function> struct Handler {
        Answer* answer;
        Function function;

        template <class... Args> operator Callback<Args...>() const {
            return {answer,
                    [answer = answer, handle = Callback<Args...>(answer, function)](Args... args) {
                        answer->_arrived = true;
                        handle(std::forward<Args>(args)...);
                    }};
        }
    };

    /// A callback that runs `function` and ends the wait.
    template <class Function> Handler<Function> Then(Function function) { return {this, function}; }
    /// A callback that only ends the wait.
    auto Done() {
        return Then([] {});
    }

    bool HasArrived() const { return _arrived; }
    auto Arrival() {
        return WaitUntil([this] { return _arrived; });
    }

private:
    bool _arrived = false;
};

} // namespace Vorlan
