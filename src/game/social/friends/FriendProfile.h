#pragma once

#include "engine/base/DateTime.h"

#include <optional>
#include <string>
#include <vector>

namespace Vorlan::Social {

/// Where a player stands with the local player: `Pending` is an invite the local player sent,
/// `Unconfirmed` one the local player received.
enum class FriendStatus { Friend, Pending, Unconfirmed };

/// What the friend lists know of another player.
struct FriendProfile {
    std::string masterPlayerID;
    std::string titlePlayerID;
    std::string displayName;
    std::string avatarURL;
    FriendStatus status = FriendStatus::Friend;
    std::optional<DateTime> lastSeenOnline;
};

/// The status the owner's tags give a friend record; "pending" wins over "unconfirmed".
FriendStatus GetFriendStatus(const std::vector<std::string>& tags);

} // namespace Vorlan::Social
