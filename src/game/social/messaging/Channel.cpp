/*
 * Holds one channel's messages and its unseen state. The constructor restores the last-seen mark
 * from Preferences, GetHistoryFromServer fills the history through MessagingService, and
 * NewMessage adds what arrives live. SeenMessages clears the unseen count and moves the stored
 * mark forward.
 */
#include "game/social/messaging/Channel.h"

#include "game/core/Service.h"
#include "game/core/player/ClientPlayerInfo.h"
#include "game/social/messaging/MessagingService.h"
#include "game/social/seen/SeenService.h"

#include "shared/Messaging/SharedMessagingUtils.h"

#include "engine/base/Log.h"
#include "engine/platform/Preferences.h"

#include <algorithm>
#include <charconv>

namespace Vorlan::Messaging {
namespace {

using ClientServerShared::Messaging::SharedMessagingUtils::CurrentTimeToken;

// Accepts the text only if all of it is a number that fits: "123" gives 123, while "123abc", empty
// text and an overflowing number give nothing.
std::optional<int64_t> ParseTimetoken(const std::string& text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

Channel::Channel(std::string channelID, ChannelType type)
    : _channelID(std::move(channelID)), _type(type) {
    // A missing key yields the current time as text, which parses like a stored mark. That is why
    // the check below also asks HasKey before deciding whether to write.
    const std::string stored = Preferences::GetString(std::string(cLastSeenKeyPrefix) + _channelID,
                                                      std::to_string(CurrentTimeToken()));
    const std::optional<int64_t> parsed = ParseTimetoken(stored);
    // Stored text that does not parse is treated like a first sight: seen up to now, and written
    // over below.
    _lastTimeSeen = parsed.value_or(CurrentTimeToken());
    // Keep the first sight, so that messages that come while the game is closed still count
    // as unread after a restart.
    if (!parsed || !Preferences::HasKey(std::string(cLastSeenKeyPrefix) + _channelID))
        Preferences::SetString(std::string(cLastSeenKeyPrefix) + _channelID,
                               std::to_string(_lastTimeSeen));
}

// Without a messaging service, onFailure runs before this returns. A failed fetch leaves the
// history as it was.
void Channel::GetHistoryFromServer(Callback<> onSuccess, Callback<> onFailure) {
    const Ref<MessagingService> messaging = Service<MessagingService>::Get();
    if (!messaging) {
        onFailure();
        return;
    }
    // The history is replaced before onSuccess runs, so the callback can read the new one through
    // History().
    messaging->GetChannelHistory(_channelID,
                                 {this,
                                  [this, onSuccess](const std::vector<PubNub::HistoryItem>& items) {
                                      _history = items;
                                      onSuccess();
                                  }},
                                 onFailure);
}

bool Channel::NewMessage(const std::string& senderID, const PubNub::Message& message) {
    if (!_history)
        _history.emplace();
    // The timetoken serves as the message's identity, so a message that was already fetched with
    // the history is not added again.
    const bool duplicate =
        std::any_of(_history->begin(), _history->end(), [&](const PubNub::HistoryItem& item) {
            return item.timetoken == message.timetoken;
        });
    if (duplicate) {
        Log::Error("Got a message that is the exact same timetoken as one existing already");
        // False makes MessageHandler stop, so a duplicate raises neither a toast nor an event.
        return false;
    }
    _history->push_back({message.payload, message.timetoken, message.publisher, message.meta});
    // Only friend channels count unseen messages here, and the player's own messages do not count.
    if (_type == ChannelType::Friend && senderID != ClientPlayerInfo::TitlePlayerID()) {
        ++_unseenMessageCount;
        if (const Ref<SeenService> seen = Service<SeenService>::Get())
            seen->NewFriendChatMessage(_channelID);
    }
    return true;
}

void Channel::SeenMessages() {
    _unseenMessageCount = 0;
    _lastTimeSeen = CurrentTimeToken();
    Preferences::SetString(std::string(cLastSeenKeyPrefix) + _channelID,
                           std::to_string(_lastTimeSeen));
}

} // namespace Vorlan::Messaging
