#pragma once

#include "services/playfab/PlayFabError.h"

#include "engine/base/Callback.h"
#include "engine/base/Json.h"
#include "engine/base/Ref.h"

#include <string>
#include <string_view>

namespace Vorlan::Http {
class Client;
}

namespace Vorlan::PlayFab {

/// An entity of the backend: a player's title or master account, a group, the title.
struct EntityKey {
    std::string id;
    std::string type;

    Json ToJson() const { return {{"Id", id}, {"Type", type}}; }
};

/// Our client of the backend's HTTP API. It holds the session of the last login, sends it with
/// every call that needs it, and never writes it to the log. Answers arrive in
/// `Http::Client::Poll`.
class Client : public Tracked {
public:
    using OnResult = Callback<const Json&>;
    using OnError = Callback<const Error&>;

    /// `endpoint` is the base address, such as "https://<titleId>.playfabapi.com".
    Client(Http::Client& http, std::string endpoint, std::string titleId, double timeoutSeconds);

    /// Sends `request` to `path` ("Client/GetTitleData", "Object/SetObjects"...) and hands the
    /// answer's "data" to `onResult`. A login (a "Client/LoginWith..." path) gets the title id
    /// added, and keeps the session when it succeeds. `inBackground` for a call whose answer
    /// nobody waits for within the frame (`Http::Request::inBackground`).
    void Call(std::string_view path, Json request, OnResult onResult, OnError onError,
              bool inBackground = false);

    /// Runs a server function as the logged-in player. `onResult` receives the whole answer:
    /// "FunctionResult", "FunctionResultTooLarge" and "ExecutionTimeMilliseconds". A function
    /// that fails on the server reaches `onError`.
    void ExecuteFunction(std::string_view functionName, Json parameter, OnResult onResult,
                         OnError onError);

    bool IsLoggedIn() const { return !_sessionTicket.empty(); }
    /// The master player id of the session, empty when logged out.
    const std::string& PlayFabId() const { return _playFabId; }
    /// The title player entity of the session.
    const EntityKey& Entity() const { return _entity; }
    /// The session's ticket, which the messaging service takes as its `auth`. Nothing else may
    /// send it anywhere, or write it down.
    const std::string& SessionTicket() const { return _sessionTicket; }
    /// Logs out and forgets the session, as after deleting the account.
    void ForgetAllCredentials();

    const std::string& TitleId() const { return _titleId; }

    struct Pending; ///< Public only so the answer handler can reach it.

private:
    void Keep(const Json& loginResult);

    Http::Client& _http;
    std::string _endpoint;
    std::string _titleId;
    double _timeoutSeconds;
    std::string _sessionTicket;
    std::string _entityToken;
    std::string _playFabId;
    EntityKey _entity;
    /// Grows with each logout, so that the answer to a login sent before it is not kept.
    uint64_t _sessionGeneration = 0;
};

} // namespace Vorlan::PlayFab
