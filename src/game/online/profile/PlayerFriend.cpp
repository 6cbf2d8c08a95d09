/*
 * Wraps a backend friend record and answers when that friend was last online. The online test uses
 * a time that can be updated later, while the formatted text goes back to the record.
 */
#include "game/online/profile/PlayerFriend.h"

#include "game/core/DateTimeUtils.h"
#include "game/core/TimeService.h"
#include "game/online/profile/ProfileUtils.h"

#include "shared/SharedGameConsts.h"

#include <fmt/format.h>

namespace Vorlan {
namespace {

std::optional<DateTime> LastLogin(const Json& friendInfo) {
    const Json& lastLogin = friendInfo["Profile"]["LastLogin"];
    return lastLogin.IsString() ? DateTime::Parse(lastLogin.AsString()) : std::nullopt;
}

} // namespace

// The status is read from the member `_friendInfo`, because the parameter has been moved from by
// then. This relies on `_friendInfo` being declared before `_friendStatus`.
PlayerFriend::PlayerFriend(Json friendInfo)
    : _friendInfo(std::move(friendInfo)),
      _friendStatus(ProfileUtils::GetFriendStatus(_friendInfo)) {
    if (const std::optional<DateTime> lastLogin = LastLogin(_friendInfo))
        _lastSeenOnline = *lastLogin;
}

bool PlayerFriend::OnlineNow() const {
    return (TimeService::TimeNow() - _lastSeenOnline).TotalMinutes() <=
           ClientServerShared::SharedGameConsts::MINS_UNTIL_OFFLINE;
}

void PlayerFriend::SetOnlineNow() { _lastSeenOnline = TimeService::TimeNow(); }

std::string PlayerFriend::LastOnlineFormatted() const {
    std::optional<std::string> pretty;
    // Reads the record again, so `SetOnlineNow` and `UpdateLastSeenTime` do not change this text.
    if (const std::optional<DateTime> lastLogin = LastLogin(_friendInfo))
        pretty = DateTimeUtils::GetPrettyDateLocalized(*lastLogin);
    return fmt::format("Seen: {}", pretty.value_or("Unknown"));
}

} // namespace Vorlan
