#pragma once

#include "services/pubnub/PubNubClient.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Vorlan::Messaging {

/// One chat channel the local player takes part in: its history as last fetched plus what
/// arrived since, how much of it is unseen, and up to when the player has seen it.
class Channel : public Tracked {
public:
    enum class ChannelType { Personal = 0, Friend = 1, Clan = 2 };

    static constexpr std::string_view cLastSeenKeyPrefix = "chatlastseen-";

    /// Reads the stored last-seen mark; a channel seen for the first time counts as seen up to
    /// now.
    Channel(std::string channelID, ChannelType type);

    const std::string& ChannelID() const { return _channelID; }
    ChannelType Type() const { return _type; }
    int UnseenMessageCount() const { return _unseenMessageCount; }
    int64_t LastTimeSeen() const { return _lastTimeSeen; }
    /// Absent until the first fetch, or until a message arrives before one.
    const std::optional<std::vector<PubNub::HistoryItem>>& History() const { return _history; }

    /// Replaces the history with the server's last messages.
    void GetHistoryFromServer(Callback<> onSuccess, Callback<> onFailure);
    /// Appends a received message; false when one with the same timetoken is there already.
    bool NewMessage(const std::string& senderID, const PubNub::Message& message);
    void SetUnreadMessageCount(int count) { _unseenMessageCount = count; }
    /// Nothing unseen any more, and the mark stored as now.
    void SeenMessages();

private:
    std::string _channelID;
    ChannelType _type;
    int _unseenMessageCount = 0;
    int64_t _lastTimeSeen = 0;
    std::optional<std::vector<PubNub::HistoryItem>> _history;
};

} // namespace Vorlan::Messaging
