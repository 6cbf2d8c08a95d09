/*
 * Turns a raw message into its effects, in a fixed order: read the type and sender, file the
 * message in its Channel, then toast and raise the event. A payload without a type or a text
 * sender stops before filing, and a duplicate stops right after it. Toasts need the sender's
 * profile, so they appear only once MessagingService's lookup answers.
 */
#include "game/social/messaging/MessageHandler.h"

#include "game/core/Service.h"
#include "game/core/player/ClientPlayerInfo.h"
#include "game/social/messaging/MessagingService.h"
#include "game/ui/toasts/NotificationService.h"

#include "shared/Messaging/SharedMessagingUtils.h"
#include "shared/SharedGameConsts.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace Vorlan::Messaging {
namespace {

using ClientServerShared::Messaging::MessageType;
namespace Consts = ClientServerShared::SharedGameConsts;

// A number outside the enum matches no case and gives an empty name; the caller then logs the raw
// text instead.
std::string_view TypeName(MessageType type) {
    switch (type) {
    case MessageType::Unknown: return "Unknown";
    case MessageType::ChatTextMessage: return "ChatTextMessage";
    case MessageType::Emoji: return "Emoji";
    case MessageType::JoinClan: return "JoinClan";
    case MessageType::LeaveClan: return "LeaveClan";
    case MessageType::ClanCreated: return "ClanCreated";
    }
    return {};
}

} // namespace

void MessageHandler::ProcessMessage(const PubNub::Message& message) {
    const Json& payload = message.payload;
    // Find is only called on an object; any other kind of payload ends up in the same error as a
    // missing type.
    const Json* typeValue =
        payload.IsObject() ? payload.Find(Consts::PN_PAYLOAD_TYPE_KEY) : nullptr;
    if (!typeValue) {
        Log::Error("Unable to extract payload type from message");
        return;
    }
    // The type may come as text or as a number: "1" and 1 both become the text 1 before parsing.
    const std::string typeText = typeValue->IsString() ? typeValue->AsString() : typeValue->Dump();
    MessageType type = MessageType::Unknown;
    // Text that is not a number leaves the type Unknown. The message is still filed, but it raises
    // no toast or event.
    if (const std::optional<int> number = Strings::ParseInt(typeText))
        type = MessageType(*number);
    else
        Log::Error("Non int found as message type! String = {}", typeText);
    const std::string_view name = TypeName(type);
    Log::Filtered("Pubnub", "Message Received: channel = '{}', messageType = {}", message.channel,
                  name.empty() ? typeText : std::string(name));

    const Json* sender = payload.Find(Consts::PN_PAYLOAD_PLAYER_ID_KEY);
    if (!sender || !sender->IsString()) {
        Log::Error("Unable to extract payload senderID from message");
        return;
    }
    const std::string& senderID = sender->AsString();
    // Filing comes before the switch, so that listeners to the event already find the message in
    // the channel's history.
    if (Channel* channel = _service.FindChannel(message.channel)) {
        if (!channel->NewMessage(senderID, message))
            return;
    } else {
        Log::Error("No channel with ID '{}', cant call NewMessage", message.channel);
    }
    switch (type) {
    case MessageType::ChatTextMessage:
        ChatMessageHandler(senderID, payload);
        OnReceivedChatMessage.Raise(message);
        break;
    case MessageType::JoinClan:
    case MessageType::LeaveClan: OnReceivedChatMessage.Raise(message); break;
    // Other types, such as Emoji and ClanCreated, are filed without telling the chat screens.
    default: break;
    }
}

void MessageHandler::ChatMessageHandler(const std::string& senderID, const Json& payload) {
    // PubNub also delivers a message to its own publisher when that client subscribes to the
    // channel, so the player's own text comes back here and must not be toasted.
    if (senderID == ClientPlayerInfo::TitlePlayerID())
        return;
    // A missing or non-text body gives an empty message, and the toast is still requested.
    const Json* text = payload.Find("msg");
    const std::string message =
        text && text->IsString()
            ? ClientServerShared::Messaging::SharedMessagingUtils::DecodeMessage(text->AsString())
            : std::string();
    // The lambda holds its own copy of the decoded text, because the profile may arrive after the
    // payload is gone. If no lookup is set, the callback never runs and there is no toast.
    _service.LookUpProfile(senderID, {this, [message](const NotificationSender& profile) {
                                          if (const Ref<NotificationService> toasts =
                                                  Service<NotificationService>::Get())
                                              toasts->ShowChatNotification(profile, message);
                                      }});
}

} // namespace Vorlan::Messaging
