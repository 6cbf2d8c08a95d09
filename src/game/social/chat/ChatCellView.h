#pragma once

#include "game/social/chat/ChatCellViewData.h"

#include "engine/ui/RecyclingList.h"

namespace Vorlan::Social {

class ChatBubbleMessage;
class ChatClanNotification;

/// One row of a chat: a bubble for text, in the look of whoever wrote it, or a clan notice.
class ChatCellView : public CellView {
public:
    void Describe(Fields& fields) override;

    void SetData(ChatCellViewData& data);

private:
    Ref<ChatBubbleMessage> _chatBubbleMessageUs;
    Ref<ChatBubbleMessage> _chatBubbleMessageThem;
    Ref<ChatClanNotification> _chatClanNotification;
};

} // namespace Vorlan::Social
