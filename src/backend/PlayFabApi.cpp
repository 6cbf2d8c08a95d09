/*
 * Takes an HTTP call, finds its handler by path and wraps the handler's result or its fault in the
 * JSON envelope that clients expect. The call lists of the other parts are joined once into one
 * table. Parsing, the session check and the error answers happen here, so handlers only return
 * data or throw.
 */
#include "backend/PlayFabCalls.h"
#include "backend/social/RoomsAndGroups.h"

#include "engine/base/Log.h"

namespace Vorlan::Backend {
namespace {} // namespace

// A status outside the table is still sent, with the text "Error".
HttpAnswer FaultAnswer(const Fault& fault) {
    static const std::map<int, std::string> statuses = {
        {400, "BadRequest"},      {401, "Unauthorized"},       {403, "Forbidden"},
        {404, "NotFound"},        {405, "MethodNotAllowed"},   {413, "PayloadTooLarge"},
        {429, "TooManyRequests"}, {500, "InternalServerError"}};
    const auto status = statuses.find(fault.httpStatus);
    return {fault.httpStatus, "application/json",
            Json{{"code", fault.httpStatus},
                 {"status", status == statuses.end() ? "Error" : status->second},
                 {"error", fault.errorName},
                 {"errorCode", fault.errorCode},
                 {"errorMessage", fault.what()}}
                .Dump()};
}

namespace {

const std::vector<PlayFabCall>& AllCalls() {
    // Built on the first call and kept from then on; the initialisation of a local static runs
    // once, even with several threads.
    static const std::vector<PlayFabCall> calls = [] {
        std::vector<PlayFabCall> all = AccountCalls();
        for (const std::vector<PlayFabCall>& part :
             {DataCalls(), SocialCalls(), GroupCalls(), RoomCalls()})
            all.insert(all.end(), part.begin(), part.end());
        all.push_back({"CloudScript/ExecuteFunction", &ExecuteFunction});
        return all;
    }();
    return calls;
}

bool IsPlayFabPath(std::string_view path) {
    for (std::string_view prefix :
         {"/Client/", "/Profile/", "/Object/", "/Group/", "/CloudScript/", "/Rooms/"})
        if (path.starts_with(prefix))
            return true;
    return false;
}

} // namespace

std::optional<HttpAnswer> HandlePlayFab(Backend::State& state, const HttpCall& call) {
    // An empty result means the path belongs to someone else. Past this point the call is always
    // ours, so an unknown name gets a 404 answer instead.
    if (!IsPlayFabPath(call.path))
        return std::nullopt;
    try {
        if (call.method != "POST")
            throw Fault(405, 1000, "InvalidParams", "Calls are posted");
        const PlayFabCall* found = nullptr;
        // The known paths have no leading slash, so "/Client/GetTitleData" is compared as
        // "Client/GetTitleData".
        for (const PlayFabCall& known : AllCalls())
            if (call.path.substr(1) == known.path)
                found = &known;
        if (!found)
            throw Fault(404, 1000, "APINotFound", "No such call");

        Json request;
        try {
            request = Json::Parse(call.body.empty() ? "{}" : call.body);
        } catch (const JsonError&) {
            throw InvalidParams("The request is not JSON");
        }
        if (!request.IsObject())
            throw InvalidParams("The request must be an object");

        // The session check and the handler share one transaction, and the caller is set before
        // the handler reads it.
        const Json data = state.db.InTransaction([&] {
            PlayFabContext context{state, call, request, std::nullopt};
            if (found->needsSession)
                context.caller = RequireSession(state, call);
            return found->handler(context);
        });
        return HttpAnswer{200, "application/json",
                          Json{{"code", 200}, {"status", "OK"}, {"data", data}}.Dump()};
    } catch (const Fault& fault) {
        return FaultAnswer(fault);
    } catch (const JsonError& error) {
        // Reached when a handler parses text from the request, as SetObjects does.
        return FaultAnswer(InvalidParams(error.what()));
    }
}

} // namespace Vorlan::Backend
