/*
 * Reads a message payload once, when the row is built, into the type, text and height that the row
 * uses. Payloads come from other clients, so a missing or odd field leaves its default in place
 * instead of failing.
 */
#include "game/social/chat/ChatCellViewData.h"

#include "shared/SharedGameConsts.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace Vorlan::Social {
namespace {

namespace Consts = ClientServerShared::SharedGameConsts;
namespace Utils = ClientServerShared::Messaging::SharedMessagingUtils;

} // namespace

ChatCellViewData::ChatCellViewData(const PubNub::HistoryItem& item) : Timetoken(item.timetoken) {
    ReadPayload(item.message);
}

ChatCellViewData::ChatCellViewData(const PubNub::Message& message) : Timetoken(message.timetoken) {
    ReadPayload(message.payload);
}

int ChatCellViewData::GetCellHeight(MessageType type) {
    switch (type) {
    case MessageType::ChatTextMessage: return 130;
    case MessageType::Emoji:
    case MessageType::JoinClan:
    case MessageType::LeaveClan:
    case MessageType::ClanCreated: return 100;
    case MessageType::Unknown: break;
    }
    return 0;
}

void ChatCellViewData::ReadPayload(const Json& payload) {
    // Anything but an object keeps the defaults: unknown type, no payload and `CanDisplay` false.
    if (!payload.IsObject())
        return;
    Payload = payload;
    if (const Json* type = payload.Find(Consts::PN_PAYLOAD_TYPE_KEY)) {
        // Another client wrote it: a number is taken as well as the text of one.
        const std::string text = type->IsString() ? type->AsString() : type->Dump();
        // The number 2 and the text "2" both give 2. The range is not checked, so a number without
        // a name is kept as the type and gets height 0.
        if (const std::optional<int> number = Strings::ParseInt(text))
            Type = MessageType(*number);
        else
            Log::Error("Non int found as message type! String = {}", text);
    }
    if (const Json* message = payload.Find("msg"); message && message->IsString()) {
        // Trimming comes before cutting, so outer spaces use up none of the limit: with a limit of
        // 4, "  abcd" gives "abcd", not "ab".
        const std::string decoded = Utils::DecodeMessage(message->AsString());
        Message = std::string(Strings::FirstCharacters(Strings::Trim(decoded),
                                                       size_t(Consts::MAX_TEXT_MESSAGE_LENGTH)));
    }
    CellHeight = float(GetCellHeight(Type));
    CanDisplay = true;
}

std::string ChatCellViewData::SenderID() const {
    const Json* sender = Payload ? Payload->Find(Consts::PN_PAYLOAD_PLAYER_ID_KEY) : nullptr;
    if (!sender)
        return {};
    // `Dump` would put quotes round a string, so it serves only for other kinds: a numeric 42
    // becomes "42".
    return sender->IsString() ? sender->AsString() : sender->Dump();
}

} // namespace Vorlan::Social
