#pragma once

#include "game/social/chat/ChatCellViewData.h"

#include "engine/scene/Component.h"

namespace Vorlan {
class AvatarDisplay;
class ClanBadge;
class RectTransform;
class Text;
} // namespace Vorlan

namespace Vorlan::Social {

/// A chat message as a speech bubble: who wrote it, what, and how long ago. A row has two, one
/// in the local player's look and one in everyone else's.
class ChatBubbleMessage : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows the row's message from `playerID` (a title player id). A message that has just come
    /// pops once; `data` remembers it, so that a recycled row does not pop again.
    void Init(ChatCellViewData& data, std::string playerID);

private:
    void OnEnable() override;
    Routine RefreshTimeRoutine();
    void ShowTime();

    Ref<Text> _displayNameText;
    Ref<Text> _timestampText;
    Ref<Text> _chatMessageText;
    Ref<AvatarDisplay> _avatarDisplay;
    Ref<RectTransform> _bubbleContainer;
    int64_t _timeToken = 0;
    std::string _senderID;
};

/// A clan event in the clan chat, as one line: who joined or left, or that the clan began.
class ChatClanNotification : public Component {
public:
    enum class ChatClanNotificationType { Join = 0, Leave = 1, Kick = 2, Created = 3 };

    void Describe(Fields& fields) override;

    void Init(ChatClanNotificationType type, ChatCellViewData& data, std::string titlePlayerID);
    /// The line for the event; the name is cut to 12 characters.
    static std::string NoticeText(ChatClanNotificationType type, std::string_view displayName);

private:
    void SetText(ChatClanNotificationType type, std::string_view displayName);

    Ref<SceneObject> _container;
    Ref<Text> _displayText;
    Ref<ClanBadge> _clanBadge;
    Ref<AvatarDisplay> _avatarDisplay;
    std::string _playerID;
    int64_t _timeToken = 0;
};

/// Whether a message with this timetoken came at most five seconds ago, by the game's clock.
bool IsFreshMessage(int64_t timetoken);

} // namespace Vorlan::Social
