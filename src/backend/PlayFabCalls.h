#pragma once

#include "backend/BackendState.h"

#include <optional>

namespace Vorlan::Backend {

/// What a backend call is handed: the request's body and, unless it is a login, its player.
struct PlayFabContext {
    Backend::State& state;
    const HttpCall& call;
    const Json& request;
    std::optional<Caller> caller;

    const Caller& Player() const { return *caller; }
};

using PlayFabHandler = Json (*)(PlayFabContext& context);

/// The calls of each part, by path ("Client/GetTitleData"). Logins are those that need no
/// session.
struct PlayFabCall {
    std::string_view path;
    PlayFabHandler handler;
    bool needsSession = true;
};

std::vector<PlayFabCall> AccountCalls();
std::vector<PlayFabCall> DataCalls();
std::vector<PlayFabCall> SocialCalls();
/// CloudScript/ExecuteFunction.
Json ExecuteFunction(PlayFabContext& context);

/// The combined-info payload that logins and refreshes return for their own player.
Json CombinedInfo(Backend::State& state, const Caller& player, const Json& parameters);
/// The public part of a player's profile, as friends and profiles show it.
Json PlayerProfile(Backend::State& state, const Caller& player);

} // namespace Vorlan::Backend
