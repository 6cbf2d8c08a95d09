/*
 * Reads a signal's payload as an array of strings, sender first and type number second, and raises
 * the friend event when the type is one of the four friend types. Parsing and logging come before
 * the channel check, so signals from other channels still reach the log.
 */
#include "game/social/messaging/SignalHandler.h"

#include "game/core/player/ClientPlayerInfo.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

#include <algorithm>

namespace Vorlan::Messaging {
namespace {

using ClientServerShared::Messaging::SignalType;
namespace Utils = ClientServerShared::Messaging::SharedMessagingUtils;

// Gives an empty view for a number outside the enum; `ProcessSignal` then logs the number's own
// text instead.
std::string_view TypeName(SignalType type) {
    switch (type) {
    case SignalType::Unknown: return "Unknown";
    case SignalType::FriendInviteAccepted: return "FriendInviteAccepted";
    case SignalType::FriendInvite: return "FriendInvite";
    case SignalType::ReferredFriendAccepted: return "ReferredFriendAccepted";
    case SignalType::RemovedFriend: return "RemovedFriend";
    }
    return {};
}

} // namespace

void SignalHandler::ProcessSignal(const PubNub::Message& signal) {
    const Json& payload = signal.payload;
    SignalType type = SignalType::Unknown;
    std::string senderID;
    std::string typeText = "0";
    // Items past the second must be strings too. ["abc", "2"] passes; ["abc", 2] does not, so its
    // type stays Unknown and no event is raised.
    const bool wellFormed = payload.IsArray() && payload.Items().size() >= 2 &&
                            std::all_of(payload.Items().begin(), payload.Items().end(),
                                        [](const Json& item) { return item.IsString(); });
    if (wellFormed) {
        senderID = payload.Items()[0].AsString();
        typeText = payload.Items()[1].AsString();
        if (const std::optional<int> number = Strings::ParseInt(typeText))
            type = SignalType(*number);
        else
            Log::Error("Could not get int from signal arrayMessage {}", payload.Dump());
    }
    const std::string_view name = TypeName(type);
    Log::Filtered("Pubnub", "Signal Received: channel = '{}', messageType = {}", signal.channel,
                  name.empty() ? typeText : std::string(name));
    if (signal.channel != Utils::GetPersonalChannelID(ClientPlayerInfo::MasterPlayerID()))
        return;
    switch (type) {
    case SignalType::FriendInviteAccepted:
    case SignalType::FriendInvite:
    case SignalType::ReferredFriendAccepted:
    case SignalType::RemovedFriend: OnFriendSignal.Raise(type, senderID); break;
    // Unknown and numbers outside the enum end here, already logged.
    default: break;
    }
}

} // namespace Vorlan::Messaging
