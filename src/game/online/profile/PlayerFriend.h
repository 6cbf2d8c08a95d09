#pragma once

#include "game/online/profile/FriendStatus.h"

#include "engine/base/DateTime.h"
#include "engine/base/Json.h"

#include <string>

namespace Vorlan {

/// What the local player's friend lists say of another player: the relation's state, the
/// backend's friend record and when the friend was last seen online.
class PlayerFriend {
public:
    /// The status comes from the record's tags, the last-seen time from its profile's last login.
    explicit PlayerFriend(Json friendInfo);

    /// Seen within the last `MINS_UNTIL_OFFLINE` minutes of the game's clock.
    bool OnlineNow() const;
    DateTime LastSeenOnline() const { return _lastSeenOnline; }
    const Json& FriendInfo() const { return _friendInfo; }
    Vorlan::FriendStatus FriendStatus() const { return _friendStatus; }
    bool IsReferedByPlayer() const { return _isReferedByPlayer; }

    void UpdateFriendStatus(Vorlan::FriendStatus status) { _friendStatus = status; }
    void SetOnlineNow();
    void UpdateLastSeenTime(DateTime lastSeen) { _lastSeenOnline = lastSeen; }

    /// "Seen: " and how long ago the friend record's last login was, or "Unknown".
    std::string LastOnlineFormatted() const;

private:
    DateTime _lastSeenOnline; ///< The earliest date until something better is known.
    Json _friendInfo;
    Vorlan::FriendStatus _friendStatus = Vorlan::FriendStatus::Friend;
    bool _isReferedByPlayer = false;
};

} // namespace Vorlan
