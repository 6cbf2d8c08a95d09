#pragma once

#include "backend/BackendState.h"

#include "engine/base/Json.h"

#include <optional>
#include <string>

/// Who may listen on, read and write which chat channel. The sender is always the session's
/// player, never what the request claims: a payload naming someone else is refused.
namespace Vorlan::Backend::ChannelAccess {

/// Whether the player may subscribe to the channel (or its presence), read its history and
/// count it: a personal channel is its owner's alone, a friend channel belongs to two confirmed
/// friends, a clan channel to the clan's members.
bool MayRead(Backend::State& state, const Caller& caller, std::string channel);

/// Why the player may not publish (or signal) this payload on the channel; nothing when it may.
/// Anyone may signal a player who has not blocked them, on that player's personal channel, which
/// is how invites travel; the other channels take messages from their readers.
std::optional<std::string> RefusePublish(Backend::State& state, const Caller& caller,
                                         const std::string& channel, const Json& payload,
                                         bool signal);

/// Whether `blocker` has `blocked` on its blocked list (whole ids only).
bool Blocks(Backend::State& state, const std::string& blocker, const std::string& blocked);

} // namespace Vorlan::Backend::ChannelAccess
