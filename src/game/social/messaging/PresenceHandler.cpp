/*
 * Reports a player as seen at the current UTC time, unless the event is our own or its channel is
 * missing from the service's table.
 */
#include "game/social/messaging/PresenceHandler.h"

#include "game/core/player/ClientPlayerInfo.h"
#include "game/social/messaging/MessagingService.h"

namespace Vorlan::Messaging {

void PresenceHandler::ProcessPresence(const PubNub::PresenceEvent& event) {
    if (event.uuid == ClientPlayerInfo::MasterPlayerID() || !_service.FindChannel(event.channel))
        return;
    OnPlayerSeen.Raise(event.uuid, Clock::UtcNow());
}

} // namespace Vorlan::Messaging
