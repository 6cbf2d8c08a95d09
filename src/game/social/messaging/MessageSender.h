#pragma once

#include "shared/Messaging/SharedMessagingUtils.h"

#include "services/pubnub/PubNubClient.h"

namespace Vorlan::Messaging {

class MessagingService;

/// Sends chat text to a channel and friend signals to another player's personal channel.
/// Failures are logged and forgotten: the receiver simply never sees them.
class MessageSender : public Tracked {
public:
    explicit MessageSender(MessagingService& service) : _service(service) {}

    /// Trimmed, and cut to the longest text a message may hold, by characters.
    void PublishChatMessage(const std::string& channelName, const std::string& playerTitleID,
                            const std::string& messageBody);
    void PublishMessage(const std::string& channelName,
                        const std::map<std::string, std::string>& payload);
    /// Sends [playerid, messagetype] as a signal.
    void PublishSignal(const std::string& channelName,
                       const std::map<std::string, std::string>& payload);

    /// Each tells the other player (by master player id) through their personal channel.
    void NotifyPlayerOfFriendInvite(const std::string& friendID);
    void NotifyPlayerOfFriendInviteAccepted(const std::string& friendID);
    void NotifyPlayerOfReferredFriendAccepted(const std::string& friendID);
    void NotifyPlayerOfFriendRemoved(const std::string& friendID);

    /// The chat text of a payload as sent: trimmed and no longer than a message may be.
    static std::string CleanText(std::string_view text);

private:
    void Notify(const std::string& friendID, ClientServerShared::Messaging::SignalType type);
    void Send(bool signal, const std::string& channelName, const Json& payload,
              const std::string& type);

    MessagingService& _service;
};

} // namespace Vorlan::Messaging
