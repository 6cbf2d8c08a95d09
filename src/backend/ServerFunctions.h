#pragma once

#include "backend/PlayFabCalls.h"

#include "shared/ErrorHandling/VorlanErrorCode.h"
#include "shared/ReadOnlyPlayerData.h"

#include <functional>
#include <optional>
#include <string>

namespace Vorlan::Backend {

/// A game rule that refuses a server function. Thrown inside the call's transaction, it rolls
/// back whatever the function had changed and becomes the reply's error.
struct RuleFailure : std::runtime_error {
    RuleFailure(ClientServerShared::ErrorHandling::VorlanErrorCode code, const std::string& message,
                std::function<void()> afterRollback = {})
        : std::runtime_error(message), code(code), afterRollback(std::move(afterRollback)) {}

    ClientServerShared::ErrorHandling::VorlanErrorCode code;
    /// What the refusal must still undo that an earlier call, outside this function's
    /// transaction, had changed; it runs after the rollback and is kept.
    std::function<void()> afterRollback;
};

/// What a server function is handed, and what it answers on success.
struct FunctionCall {
    Backend::State& state;
    const Caller& caller;
    const Json& arguments;

    /// A text argument; `RuleFailure` cannot name a missing argument, so that is a `Fault`.
    const std::string& Argument(std::string_view key) const;
};

struct FunctionReply {
    std::optional<std::string> data;
    int hardCurrencyAwarded = 0;
};

using ServerFunction = FunctionReply (*)(FunctionCall& call);

struct ServerFunctionEntry {
    std::string_view name;
    ServerFunction function;
};

std::vector<ServerFunctionEntry> AccountFunctions();
std::vector<ServerFunctionEntry> EconomyFunctions();
std::vector<ServerFunctionEntry> DailyRewardFunctions();
std::vector<ServerFunctionEntry> SocialFunctions();

/// The player's read-only player data as the server keeps it; defaults when it has none.
ClientServerShared::ReadOnlyPlayerData ReadOnlyPlayerDataOf(Backend::State& state,
                                                            const Caller& player);
void SaveReadOnlyPlayerData(Backend::State& state, const Caller& player,
                            const ClientServerShared::ReadOnlyPlayerData& data);

} // namespace Vorlan::Backend
