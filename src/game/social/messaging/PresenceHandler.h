#pragma once

#include "services/pubnub/PubNubClient.h"

#include "engine/base/DateTime.h"

namespace Vorlan::Messaging {

class MessagingService;

/// Turns other players joining or leaving the player's channels into the time they were last
/// seen online, for the friends model to keep.
class PresenceHandler : public Tracked {
public:
    explicit PresenceHandler(MessagingService& service) : _service(service) {}

    void ProcessPresence(const PubNub::PresenceEvent& event);

    /// The master player id of whoever was seen, and when (UTC).
    Event<const std::string&, DateTime> OnPlayerSeen;

private:
    MessagingService& _service;
};

} // namespace Vorlan::Messaging
