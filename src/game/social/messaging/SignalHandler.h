#pragma once

#include "shared/Messaging/SharedMessagingUtils.h"

#include "services/pubnub/PubNubClient.h"

namespace Vorlan::Messaging {

class MessagingService;

/// Takes the friend signals that arrive on the player's own personal channel and passes them,
/// with their sender, to the friends model; signals anywhere else are ignored.
class SignalHandler : public Tracked {
public:
    explicit SignalHandler(MessagingService& service) : _service(service) {}

    void ProcessSignal(const PubNub::Message& signal);

    /// The signal's type and the sender's title player id.
    Event<ClientServerShared::Messaging::SignalType, const std::string&> OnFriendSignal;

private:
    MessagingService& _service;
};

} // namespace Vorlan::Messaging
