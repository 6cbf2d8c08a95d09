/*
 * Runs a named server function for the player of the session and wraps its outcome in the answer.
 * `ExecuteFunction` checks the request, looks the name up in one table joined from four lists, and
 * calls the function inside a savepoint. A normal return keeps the function's changes and a
 * `RuleFailure` undoes them, and both end as a message with its own success flag. A `Fault` is not
 * caught here and passes on to the caller. The two read-only data helpers share one key, so what
 * one saves the other loads.
 */
#include "backend/ServerFunctions.h"

#include "backend/Players.h"

#include "shared/DeserializedVorlanMessage.h"
#include "shared/ReadOnlyPlayerData.h"
#include "shared/SharedGameConsts.h"

#include <chrono>

namespace Vorlan::Backend {
namespace {

const std::vector<ServerFunctionEntry>& AllFunctions() {
    // Built on the first call and constant afterwards, so the entry pointer that `ExecuteFunction`
    // takes from it stays valid.
    static const std::vector<ServerFunctionEntry> functions = [] {
        std::vector<ServerFunctionEntry> all = AccountFunctions();
        for (const std::vector<ServerFunctionEntry>& part :
             {EconomyFunctions(), DailyRewardFunctions(), SocialFunctions()})
            all.insert(all.end(), part.begin(), part.end());
        return all;
    }();
    return functions;
}

} // namespace

const std::string& FunctionCall::Argument(std::string_view key) const {
    return RequireText(arguments, key);
}

ClientServerShared::ReadOnlyPlayerData ReadOnlyPlayerDataOf(Backend::State& state,
                                                            const Caller& player) {
    const std::optional<std::string> stored = Players::UserData(
        state, player.masterId, true,
        std::string(ClientServerShared::SharedGameConsts::READONLY_PLAYER_DATA_KEY));
    // An empty stored text counts as no record, so it yields defaults and never reaches the JSON
    // reader.
    if (!stored || stored->empty())
        return {};
    return ClientServerShared::ReadOnlyPlayerData::CreateFromJson(*stored);
}

void SaveReadOnlyPlayerData(Backend::State& state, const Caller& player,
                            const ClientServerShared::ReadOnlyPlayerData& data) {
    Players::SetUserData(
        state, player.masterId, true,
        std::string(ClientServerShared::SharedGameConsts::READONLY_PLAYER_DATA_KEY),
        data.ConvertToJson());
}

/// Runs a server function. A game-rule refusal is a successful call whose result says so; the
/// function's changes are rolled back all the same.
Json ExecuteFunction(PlayFabContext& context) {
    const std::string& name = RequireText(context.request, "FunctionName");
    const Json& entity = context.request["Entity"];
    // The entity is optional, but an id that is given must be the title id, not the master id, of
    // the session's player.
    if (entity.IsObject() && entity["Id"].IsString() &&
        entity["Id"].AsString() != context.Player().titleId)
        throw NotAuthorized("A function runs as the player of the session");
    const Json& arguments = context.request["FunctionParameter"];
    if (!arguments.IsNull() && !arguments.IsObject())
        throw InvalidParams("FunctionParameter must be an object");

    const ServerFunctionEntry* found = nullptr;
    for (const ServerFunctionEntry& known : AllFunctions())
        if (known.name == name)
            found = &known;
    if (!found)
        throw Fault(400, 1000, "CloudScriptAzureFunctionsNotFound", "No such function");

    const auto start = std::chrono::steady_clock::now();
    DeserializedVorlanMessage reply;
    Database& db = context.state.db;
    // A savepoint can be undone alone, without ending the transaction that the call already runs
    // in.
    db.Execute("SAVEPOINT function");
    try {
        FunctionCall call{context.state, context.Player(), arguments};
        const FunctionReply result = found->function(call);
        db.Execute("RELEASE function");
        reply.success = true;
        reply.vorlanErrorCode.reset();
        reply.playFabErrorCode.reset();
        reply.data = result.data;
        reply.hardCurrencyAwarded = result.hardCurrencyAwarded;
    } catch (const RuleFailure& failure) {
        // `ROLLBACK TO` undoes the changes but leaves the savepoint open. What `afterRollback`
        // then writes comes after the undone part, and `RELEASE` keeps it.
        db.Execute("ROLLBACK TO function");
        if (failure.afterRollback)
            failure.afterRollback();
        db.Execute("RELEASE function");
        reply.success = false;
        reply.vorlanErrorCode = int(failure.code);
        reply.playFabErrorCode.reset();
        reply.errorMessage = failure.what();
    }
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);
    // The reply's text is parsed again so that `FunctionResult` nests as JSON and not as a quoted
    // string.
    return {{"FunctionName", name},
            {"FunctionResult", Json::Parse(reply.ToJsonText())},
            {"FunctionResultTooLarge", false},
            {"ExecutionTimeMilliseconds", int64_t(elapsed.count())}};
}

} // namespace Vorlan::Backend
