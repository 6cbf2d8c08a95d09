/*
 * Gets a title player id and a friend status out of the tags of backend records. Tags of both
 * forms pass through one helper that turns them into text, so the other functions only compare and
 * cut plain strings. No state is kept between calls.
 */
#include "game/online/profile/ProfileUtils.h"

#include <fmt/format.h>

#include <algorithm>

namespace Vorlan::ProfileUtils {
namespace {

/// A tag is a string on a friend record and {"TagValue": ...} on a player profile.
std::optional<std::string> TagText(const Json& tag) {
    if (tag.IsString())
        return tag.AsString();
    if (tag["TagValue"].IsString())
        return tag["TagValue"].AsString();
    return std::nullopt;
}

bool HasTag(const Json& tags, std::string_view wanted) {
    // A tag in neither form gives no text, which equals no wanted word, so it is passed over.
    return std::ranges::any_of(tags.Items(),
                               [&](const Json& tag) { return TagText(tag) == wanted; });
}

} // namespace

bool HasTitleIDTag(const Json& playerProfile) {
    const Json& tags = playerProfile["Tags"];
    return tags.IsArray() && !tags.Items().empty();
}

std::optional<std::string> GetTitleAccountID(const Json& playerProfile) {
    if (!HasTitleIDTag(playerProfile))
        return std::nullopt;
    std::optional<std::string> value = TagText(playerProfile["Tags"].Items().front());
    if (!value)
        return std::nullopt;
    const Json& titleId = playerProfile["TitleId"];
    const std::string prefix =
        fmt::format("title.{}.", titleId.IsString() ? titleId.AsString() : std::string());
    // With the TitleId "AB12", "title.AB12.77F0" becomes "77F0". The search resumes where the cut
    // was made, so a prefix that slides into that place is cut too. A tag without the prefix comes
    // back whole.
    for (size_t at = value->find(prefix); at != std::string::npos; at = value->find(prefix, at))
        value->erase(at, prefix.size());
    return value;
}

FriendStatus GetFriendStatus(const Json& friendInfo) {
    const Json& tags = friendInfo["Tags"];
    if (!tags.IsArray())
        return FriendStatus::Friend;
    if (HasTag(tags, "pending"))
        return FriendStatus::Pending;
    if (HasTag(tags, "unconfirmed"))
        return FriendStatus::Unconfirmed;
    return FriendStatus::Friend;
}

} // namespace Vorlan::ProfileUtils
