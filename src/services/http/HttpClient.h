#pragma once

#include "services/http/HttpRequest.h"

#include "engine/base/Callback.h"

#include <cstdint>
#include <memory>

namespace Vorlan::Http {

/// Sends requests side by side without ever blocking the caller. Answers are delivered by `Poll`,
/// which the frame loop calls once a frame; a callback whose owner is gone is dropped.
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

    struct Transfer; ///< Public only for the transfer library's callbacks.

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace Vorlan::Http
