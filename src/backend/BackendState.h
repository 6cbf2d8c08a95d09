#pragma once

#include "backend/Backend.h"
#include "backend/BackendContent.h"
#include "backend/Database.h"
#include "backend/MessageBus.h"

#include "engine/base/Json.h"

#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Vorlan::Backend {

/// The player a request speaks for, as its session says.
struct Caller {
    std::string masterId;
    std::string titleId;
};

/// A refusal in the service's own error form. Thrown inside a transaction, it rolls it back.
struct Fault : std::runtime_error {
    Fault(int httpStatus, int errorCode, std::string errorName, const std::string& message)
        : std::runtime_error(message), httpStatus(httpStatus), errorCode(errorCode),
          errorName(std::move(errorName)) {}

    int httpStatus;
    int errorCode;
    std::string errorName;
};

Fault InvalidParams(const std::string& message);
/// The answer that carries a fault in the backend's error form.
HttpAnswer FaultAnswer(const Fault& fault);
Fault NotAuthorized(const std::string& message);

struct Backend::State {
    explicit State(BackendOptions options);

    BackendOptions options;
    Database db;
    BackendContent content;
    MessageBus bus;
    /// Who listens on which presence channel, and when they last polled (Unix seconds).
    std::mutex presenceMutex;
    std::map<std::string, std::map<std::string, int64_t>> presence;
    /// The last timetoken handed out, so that each is later than the one before.
    int64_t lastTimetoken = 0;
};

/// The player whose session ticket (`X-Authorization`) or entity token (`X-EntityToken`) the
/// call carries; a `Fault` with code 1074 when it carries neither or one that is not known.
Caller RequireSession(Backend::State& state, const HttpCall& call);
/// The same, for a session ticket given as text (messaging sends it as `auth`).
std::optional<Caller> FindSession(Backend::State& state, std::string_view ticket);

/// Reads a member that must be a text; a `Fault` when it is missing or of another kind.
const std::string& RequireText(const Json& request, std::string_view name);
/// A text member, or `fallback` when it is absent or null.
std::string OptionalText(const Json& request, std::string_view name, std::string fallback = {});

/// Keeps an analytics event that reached a sink, and only the latest few thousand.
void KeepEvent(Backend::State& state, const std::string& sink, const std::string& body);

int64_t NowSeconds();
/// The time in the form the service writes: "2026-05-01T09:30:00Z".
std::string TimeText(int64_t unixSeconds);

/// Stores a message on a channel with the next timetoken and wakes its subscribers. Returns the
/// timetoken. `type` is the envelope's: 0 a message, 1 a signal.
int64_t StoreMessage(Backend::State& state, const std::string& channel, const std::string& uuid,
                     int type, const std::string& message, const std::string& meta = {});

// The parts of the backend. Each returns nothing when the path is not its own.
std::optional<HttpAnswer> HandlePlayFab(Backend::State& state, const HttpCall& call);
std::optional<HttpAnswer> HandleMessaging(Backend::State& state, const HttpCall& call);
std::optional<HttpAnswer> HandleOutside(Backend::State& state, const HttpCall& call);

} // namespace Vorlan::Backend
