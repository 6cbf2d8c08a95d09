#pragma once

#include "services/http/HttpRequest.h"

#include "engine/base/Callback.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vorlan::Http {

/// Sends requests side by side without ever blocking the caller. Answers are delivered by `Poll`,
/// which the frame loop calls once a frame; a callback whose owner is gone is dropped.
///
/// When asked, requests to this machine (the backend inside the game) are the exception: `Poll`
/// gives them a moment to finish, so that each is answered at the first poll after it was sent,
/// in the order sent. That keeps a game on a virtual clock playing the same way every time; a
/// frame then waits only for a local answer, and never for long.
class Client {
public:
    Client();
    Client(const Client&) = delete;
    ~Client();

    using Id = uint64_t;
    Id Send(Request request, Callback<const Response&> onDone);
    /// The callback of a cancelled request is never called.
    void Cancel(Id id);
    /// Moves every transfer on as far as it goes now, then delivers what has finished.
    void Poll();
    size_t InFlight() const;
    void SetWaitForLocalAnswers(bool wait) { _waitForLocal = wait; }

    struct Transfer; ///< Public only for the transfer library's callbacks.

private:
    void CollectFinished(std::vector<std::unique_ptr<Transfer>>& finished);

    struct State;
    std::unique_ptr<State> _state;
    bool _waitForLocal = false;
};

} // namespace Vorlan::Http
