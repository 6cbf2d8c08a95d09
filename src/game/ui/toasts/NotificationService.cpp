/*
 * Runs toasts as timed routines that share one busy flag. Social toasts enter `_queue`, and
 * `Update` starts the oldest one whenever the flag is down; `ShowRoutine` then holds the flag
 * until the toast is gone. Feedback toasts take the same flag but are not queued. Connection
 * toasts neither read nor set it, so they can appear beside another toast.
 */
#include "game/ui/toasts/NotificationService.h"

#include "game/core/Service.h"

namespace Vorlan {

VORLAN_COMPONENT(NotificationService);

void NotificationService::Describe(Fields& fields) {
    fields("chatNotification", _chatNotification);
    fields("friendInviteNotification", _friendInviteNotification);
    fields("friendAcceptedNotification", _friendAcceptedNotification);
    fields("networkNotification", _networkNotification);
    fields("feedbackNotification", _feedbackNotification);
}

void NotificationService::OnCreate() {
    Service<NotificationService>::Register(this);
    // Deactivates the objects directly, because `Hide` would play a slide out at startup.
    for (Notification* toast : std::initializer_list<Notification*>{
             _chatNotification, _friendInviteNotification, _friendAcceptedNotification,
             _networkNotification, _feedbackNotification})
        if (toast)
            toast->Object().SetActive(false);
}

void NotificationService::OnDestroy() { Service<NotificationService>::Unregister(this, true); }

void NotificationService::OnStart() {
    // Without a network service there is nothing to subscribe to, and the other toasts still work.
    if (const Ref<NetworkService> network = Service<NetworkService>::Get())
        network->OnNetworkServiceStatusChanged.Subscribe(
            this,
            [this](NetworkService::ConnectionType type) { StartRoutine(ConnectionRoutine(type)); });
}

void NotificationService::ShowFriendAcceptedNotification(NotificationSender profile) {
    QueueNotification({NotificationType::FriendAccepted, std::move(profile), {}});
}

void NotificationService::ShowFriendInviteNotification(NotificationSender profile) {
    QueueNotification({NotificationType::FriendInvite, std::move(profile), {}});
}

void NotificationService::ShowChatNotification(NotificationSender profile, std::string message) {
    QueueNotification({NotificationType::ChatMessage, std::move(profile), std::move(message)});
}

void NotificationService::QueueNotification(NotificationQueueItem item) {
    _queue.push_back(std::move(item));
}

void NotificationService::ShowNotification(NotificationQueueItem item) { Present(item); }

void NotificationService::Update() {
    // Leaves the queue untouched while a toast is up, so waiting items keep their order of
    // arrival.
    if (_isShowingNotification || _queue.empty())
        return;
    NotificationQueueItem item = std::move(_queue.front());
    _queue.pop_front();
    StartRoutine(ShowRoutine(std::move(item)));
}

// Picks the toast by its concrete type because each `Show(item)` is a plain overload, not a
// virtual of `Notification`. The returned base pointer is enough for the caller to call the
// virtual `Hide` later.
Notification* NotificationService::Present(const NotificationQueueItem& item) {
    switch (item.Type) {
    case NotificationType::FriendAccepted:
        if (!_friendAcceptedNotification)
            return nullptr;
        _friendAcceptedNotification->Show(item);
        return _friendAcceptedNotification;
    case NotificationType::ChatMessage:
        if (!_chatNotification)
            return nullptr;
        _chatNotification->Show(item);
        return _chatNotification;
    case NotificationType::FriendInvite:
        if (!_friendInviteNotification)
            return nullptr;
        _friendInviteNotification->Show(item);
        return _friendInviteNotification;
    case NotificationType::Unknown: return nullptr;
    }
    return nullptr;
}

// Takes the item by value so that it lives in the routine across the waits.
Routine NotificationService::ShowRoutine(NotificationQueueItem item) {
    _isShowingNotification = true;
    const Ref<Notification> shown = Present(item);
    // An item without a toast must free the flag, or `Update` would never start another one. The
    // item itself is dropped.
    if (!shown) {
        _isShowingNotification = false;
        co_return;
    }
    co_await WaitSeconds(3);
    // Checked again because the toast may have gone during the wait.
    if (shown)
        shown->Hide();
    // Matches the 0.5 slide in `Notification::Hide`, so the next toast starts after this one has
    // left. Each queued toast thus takes about 3.5 seconds, and three in a row about 10.5.
    co_await WaitSeconds(0.5f);
    _isShowingNotification = false;
}

void NotificationService::ShowFeedbackNotification(std::string_view notificationText) {
    if (_isShowingNotification)
        return;
    // Copies the text, since the caller's view may be gone by the time the routine resumes.
    StartRoutine(FeedbackRoutine(std::string(notificationText)));
}

Routine NotificationService::FeedbackRoutine(std::string text) {
    // Claimed before the short wait, so that `Update` starts no queued toast in between.
    _isShowingNotification = true;
    co_await WaitSeconds(0.1f);
    if (_feedbackNotification)
        _feedbackNotification->Show(text);
    co_await WaitSeconds(1.5f);
    if (_feedbackNotification)
        _feedbackNotification->Hide();
    // Comes down as the slide out begins, with no wait for its end as in `ShowRoutine`.
    _isShowingNotification = false;
}

// Stays up for 4 seconds, counting the slide in, and leaves the queue running meanwhile.
Routine NotificationService::ConnectionRoutine(NetworkService::ConnectionType type) {
    if (!_networkNotification)
        co_return;
    _networkNotification->Show(type);
    co_await WaitSeconds(4);
    if (_networkNotification)
        _networkNotification->Hide();
}

} // namespace Vorlan
