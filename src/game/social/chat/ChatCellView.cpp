/*
 * Chooses which of a row's three parts shows a message and hands it the data. Rows are recycled,
 * so all parts are hidden first, and the chosen one turns itself on in its `Init`. The data goes
 * by reference, so that the part can record there that it has animated.
 */
#include "game/social/chat/ChatCellView.h"

#include "game/core/player/ClientPlayerInfo.h"
#include "game/social/chat/ChatBubbleMessage.h"

#include "engine/base/Log.h"

namespace Vorlan::Social {

VORLAN_COMPONENT(ChatCellView);

void ChatCellView::Describe(Fields& fields) {
    CellView::Describe(fields);
    fields("chatBubbleMessageUs", _chatBubbleMessageUs);
    fields("chatBubbleMessageThem", _chatBubbleMessageThem);
    fields("chatClanNotification", _chatClanNotification);
}

void ChatCellView::SetData(ChatCellViewData& data) {
    for (Component* part : std::initializer_list<Component*>{
             _chatBubbleMessageUs.Get(), _chatBubbleMessageThem.Get(), _chatClanNotification.Get()})
        if (part)
            part->Object().SetActive(false);
    const std::string sender = data.SenderID();
    // A payload without a sender is never ours, even if the local id is empty too.
    const bool ours = !sender.empty() && sender == ClientPlayerInfo::TitlePlayerID();
    using Type = ChatCellViewData::MessageType;
    using Notice = ChatClanNotification::ChatClanNotificationType;
    const auto notice = [&](Notice type) {
        if (_chatClanNotification)
            _chatClanNotification->Init(type, data, sender);
    };
    // The type may be a number another client sent that has no name in the enum. It then matches
    // no case and, as with an emoji, the row stays blank.
    switch (data.Type) {
    case Type::Unknown: Log::Error("Unknown message type in ChatCellView!"); break;
    case Type::ChatTextMessage:
        if (const Ref<ChatBubbleMessage> bubble =
                ours ? _chatBubbleMessageUs : _chatBubbleMessageThem)
            bubble->Init(data, sender);
        break;
    case Type::JoinClan: notice(Notice::Join); break;
    case Type::LeaveClan: notice(Notice::Leave); break;
    case Type::ClanCreated: notice(Notice::Created); break;
    case Type::Emoji: break;
    }
}

} // namespace Vorlan::Social
