/*
 * Reduces a friend record's tags to a single status by exact, case-sensitive comparison.
 */
#include "game/social/friends/FriendProfile.h"

#include <algorithm>

namespace Vorlan::Social {

FriendStatus GetFriendStatus(const std::vector<std::string>& tags) {
    const auto has = [&](std::string_view tag) {
        return std::find(tags.begin(), tags.end(), tag) != tags.end();
    };
    if (has("pending"))
        return FriendStatus::Pending;
    if (has("unconfirmed"))
        return FriendStatus::Unconfirmed;
    // An empty list, or one with only other tags, means a confirmed friend.
    return FriendStatus::Friend;
}

} // namespace Vorlan::Social
