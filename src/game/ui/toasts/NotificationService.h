#pragma once

#include "game/ui/toasts/Toasts.h"

#include <deque>

namespace Vorlan {

/// Shows toasts: social ones wait in a queue and come one at a time, a feedback text shows at
/// once unless a toast is up, and a connection toast comes on every change of connectivity.
class NotificationService : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowFriendAcceptedNotification(NotificationSender profile);
    void ShowFriendInviteNotification(NotificationSender profile);
    void ShowChatNotification(NotificationSender profile, std::string message);
    void QueueNotification(NotificationQueueItem item);
    /// At once, past the queue and the busy flag.
    void ShowNotification(NotificationQueueItem item);
    /// Dropped while another toast is showing.
    void ShowFeedbackNotification(std::string_view notificationText);

    bool IsShowingNotification() const { return _isShowingNotification; }
    size_t QueuedCount() const { return _queue.size(); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void Update() override;

    Routine ShowRoutine(NotificationQueueItem item);
    Routine FeedbackRoutine(std::string text);
    Routine ConnectionRoutine(NetworkService::ConnectionType type);
    /// The toast for an item, shown; null for an item of no known kind.
    Notification* Present(const NotificationQueueItem& item);

    Ref<ChatMessageNotification> _chatNotification;
    Ref<FriendInviteNotification> _friendInviteNotification;
    Ref<FriendAcceptedNotification> _friendAcceptedNotification;
    Ref<NetworkNotification> _networkNotification;
    Ref<FeedbackNotification> _feedbackNotification;
    bool _isShowingNotification = false;
    std::deque<NotificationQueueItem> _queue;
};

} // namespace Vorlan
