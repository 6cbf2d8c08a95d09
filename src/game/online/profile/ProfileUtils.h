#pragma once

#include "game/online/profile/FriendStatus.h"

#include "engine/base/Json.h"

#include <optional>
#include <string>

/// Reads the backend's friend and player-profile records. The server functions tag a friend's
/// player profile with "title.<title id>.<title player id>", which is how the game finds the
/// friend's entity, and tag each friend record with the relation's state.
namespace Vorlan::ProfileUtils {

/// Whether a player-profile record carries at least one tag.
bool HasTitleIDTag(const Json& playerProfile);
/// The title player id from the first tag of a player-profile record; none without tags.
std::optional<std::string> GetTitleAccountID(const Json& playerProfile);
/// "pending" wins over "unconfirmed"; a record with neither, or with no tags, is a friend.
FriendStatus GetFriendStatus(const Json& friendInfo);

} // namespace Vorlan::ProfileUtils
