/*
 * Turns backend calls into JSON POST requests and their answers into either a result or an Error.
 * Call picks the credential from the path, stores the callbacks in a Pending and sends; when the
 * answer arrives, Pending::Done has ReadAnswer judge it and runs one of the two callbacks. A
 * successful login also passes through Keep, which fills the session that later calls send. A
 * generation counter ties each login to the session state in which it was sent.
 */
#include "services/playfab/PlayFabClient.h"

#include "services/http/HttpClient.h"

#include "engine/base/Log.h"

namespace Vorlan::PlayFab {
namespace {

/// Reads an answer: its "data" on success, or the error it says, or why it could not be read.
bool ReadAnswer(const Http::Response& response, std::string_view path, Json& data, Error& error) {
    error.apiPath = std::string(path);
    if (!response.Answered()) {
        // Make returns a new Error that replaces this one, so the path is handed over again.
        error = Error::Make(ErrorCode::ConnectionError, response.error, error.apiPath);
        return false;
    }
    error.httpCode = response.status;
    Json answer;
    try {
        answer = Json::Parse(response.body);
    } catch (const JsonError&) {
        error.errorCode = ErrorCode::Unknown;
        error.errorName = ErrorName(ErrorCode::Unknown);
        error.errorMessage = "The answer is not JSON";
        return false;
    }
    // A success status alone is not enough. An answer of 200 without a "data" object goes on below
    // and is reported as an error.
    if (response.Succeeded() && answer.IsObject() && answer["data"].IsObject()) {
        data = answer["data"];
        return true;
    }
    error.httpStatus = answer["status"].IsString() ? answer["status"].AsString() : "";
    const Json& code = answer["errorCode"];
    // A code that the enum doesn't list keeps its number: 1001 becomes AccountNotFound, while 1500
    // stays 1500 and, if the answer gives no name, is named "1500".
    error.errorCode = code.IsNumber() ? ErrorCode(code.AsInt()) : ErrorCode::Unknown;
    error.errorName =
        answer["error"].IsString() ? answer["error"].AsString() : ErrorName(error.errorCode);
    error.errorMessage = answer["errorMessage"].IsString() ? answer["errorMessage"].AsString()
                         : response.Succeeded()            ? "The answer has no data"
                                                           : "";
    error.errorDetails = answer["errorDetails"];
    return false;
}

} // namespace

// What a call must remember until its answer comes. The answer handler holds it through a
// shared_ptr, so copies of the handler share one Pending.
struct Client::Pending {
    std::string path;
    OnResult onResult;
    OnError onError;
    bool isLogin = false;
    uint64_t sessionGeneration = 0;

    void Done(Client& client, const Http::Response& response) {
        Json data;
        Error error;
        if (ReadAnswer(response, path, data, error)) {
            // A login sent at generation 0 and answered after a logout finds generation 1 and is
            // not kept, though onResult still runs. Keep comes before onResult, so the handler
            // already sees the new session.
            if (isLogin && sessionGeneration == client._sessionGeneration)
                client.Keep(data);
            onResult(data);
        } else {
            onError(error);
        }
    }
};

Client::Client(Http::Client& http, std::string endpoint, std::string titleId, double timeoutSeconds)
    : _http(http), _endpoint(std::move(endpoint)), _titleId(std::move(titleId)),
      _timeoutSeconds(timeoutSeconds) {}

void Client::Call(std::string_view path, Json request, OnResult onResult, OnError onError,
                  bool inBackground) {
    Http::Request http{.method = "POST", .url = _endpoint + "/" + std::string(path)};
    http.timeoutSeconds = _timeoutSeconds;
    http.inBackground = inBackground;
    http.headers = {{"Content-Type", "application/json"}};
    // The path decides how a call is authorised: "Client/LoginWithCustomID" carries the title id
    // in its body, "Client/GetTitleData" the session ticket, and "Object/SetObjects" the entity
    // token. The credentials are those held at the time of the call, and a call made while logged
    // out sends an empty one.
    const bool isLogin = path.starts_with("Client/LoginWith");
    if (isLogin)
        request.Set("TitleId", _titleId);
    else if (path.starts_with("Client/"))
        http.headers.emplace_back("X-Authorization", _sessionTicket);
    else
        http.headers.emplace_back("X-EntityToken", _entityToken);
    // Has to come after the title id is added, or a login would go out without it.
    http.body = request.Dump();

    auto pending = std::make_shared<Pending>();
    pending->path = std::string(path);
    pending->onResult = std::move(onResult);
    pending->onError = std::move(onError);
    pending->isLogin = isLogin;
    pending->sessionGeneration = _sessionGeneration;
    _http.Send(std::move(http), {this, [this, pending](const Http::Response& response) {
                                     pending->Done(*this, response);
                                 }});
}

void Client::ExecuteFunction(std::string_view functionName, Json parameter, OnResult onResult,
                             OnError onError) {
    Json request = {{"FunctionName", functionName},
                    {"FunctionParameter", std::move(parameter)},
                    {"Entity", _entity.ToJson()},
                    {"GeneratePlayStreamEvent", true}};
    const std::string path = "CloudScript/ExecuteFunction";
    Call(path, std::move(request),
         {this,
          [onResult, onError, path](const Json& data) {
              // The call itself can succeed while the function it ran failed; the failure then
              // sits in "Error" inside the data. It is turned into an ordinary Error here, so
              // callers handle both kinds in onError.
              const Json& failure = data["Error"];
              if (failure.IsObject()) {
                  onError(Error::Make(ErrorCode::Unknown,
                                      failure["Message"].IsString() ? failure["Message"].AsString()
                                                                    : "The function failed",
                                      path));
                  return;
              }
              onResult(data);
          }},
         onError);
}

void Client::Keep(const Json& loginResult) {
    const Json& token = loginResult["EntityToken"];
    // Without both the ticket and the player id nothing is changed, and an earlier session stays
    // as it was.
    if (!loginResult["SessionTicket"].IsString() || !loginResult["PlayFabId"].IsString())
        return;
    _sessionTicket = loginResult["SessionTicket"].AsString();
    _playFabId = loginResult["PlayFabId"].AsString();
    // Missing entity data doesn't undo the login; the token and key are then stored empty, which
    // replaces those of the session before.
    _entityToken = token["EntityToken"].IsString() ? token["EntityToken"].AsString() : "";
    const Json& entity = token["Entity"];
    _entity = {entity["Id"].IsString() ? entity["Id"].AsString() : "",
               entity["Type"].IsString() ? entity["Type"].AsString() : ""};
}

void Client::ForgetAllCredentials() {
    _sessionTicket.clear();
    _entityToken.clear();
    _playFabId.clear();
    _entity = {};
    // Makes the answers to logins still under way stale, see Pending::Done.
    ++_sessionGeneration;
}

} // namespace Vorlan::PlayFab
