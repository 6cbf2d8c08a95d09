#pragma once

#include "engine/content/Assets.h"
#include "game/core/network/NetworkService.h"
#include "game/online/profile/VorlanProfile.h"
#include "game/ui/toasts/Notification.h"

namespace Vorlan {

class AvatarDisplay;
class Image;
class Sprite;
class Text;

/// Who a social toast is about: the parts of a player's profile that a toast shows.
struct NotificationSender {
    std::string DisplayName;
    std::string AvatarURL;
    std::string TitlePlayerID;
    VorlanProfilePtr Profile; ///< Whose avatar the toast shows.
};

enum class NotificationType { Unknown, FriendAccepted, FriendInvite, ChatMessage };

/// One toast waiting in the queue.
struct NotificationQueueItem {
    NotificationType Type = NotificationType::Unknown;
    NotificationSender SenderProfileModel;
    std::string Message; ///< Chat toasts only.
};

/// Shows a player's avatar and name in a toast, cut to its first 12 characters.
class PlayerToast : public Notification {
public:
    void Describe(Fields& fields) override;
    void Show(const NotificationQueueItem& item);

protected:
    Ref<AvatarDisplay> _avatarDisplay;
    Ref<Text> _playerNameText;
};

class FriendAcceptedNotification : public PlayerToast {};
class FriendInviteNotification : public PlayerToast {};

/// A chat message: its sender's avatar and name, and the message cut to 20 characters.
class ChatMessageNotification : public Notification {
public:
    void Describe(Fields& fields) override;
    void Show(const NotificationQueueItem& item);

private:
    Ref<AvatarDisplay> _avatarDisplay;
    Ref<Text> _mainText;
    Ref<Text> _messageText;
};

/// A short text, shown as given.
class FeedbackNotification : public Notification {
public:
    void Describe(Fields& fields) override;
    void Show(std::string_view text);

protected:
    Ref<Text> _text;
};

/// Says that something was copied.
class ClipboardNotification : public FeedbackNotification {
public:
    void Show();
};

/// Whether the connection came or went; it slides in from the side.
class NetworkNotification : public Notification {
public:
    void Describe(Fields& fields) override;
    void Show(NetworkService::ConnectionType type);
    void Show(float xDistance) override;
    void Hide() override;

private:
    Asset<Sprite> _offlineSprite;
    Asset<Sprite> _onlineSprite;
    Ref<Image> _icon;
    Ref<Image> _background;
};

} // namespace Vorlan
