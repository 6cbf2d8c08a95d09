#pragma once

#include "services/pubnub/PubNubClient.h"

namespace Vorlan::Messaging {

class MessagingService;

/// Takes each chat message that arrives: files it in its channel, toasts chat text from other
/// players, and tells the chat screens.
class MessageHandler : public Tracked {
public:
    explicit MessageHandler(MessagingService& service) : _service(service) {}

    /// A malformed payload is logged and dropped; it does no other harm.
    void ProcessMessage(const PubNub::Message& message);

    /// Chat text and clan join and leave notices, after they were filed.
    Event<const PubNub::Message&> OnReceivedChatMessage;

private:
    void ChatMessageHandler(const std::string& senderID, const Json& payload);

    MessagingService& _service;
};

} // namespace Vorlan::Messaging
