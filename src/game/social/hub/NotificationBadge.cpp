/*
 * Shows an unread count and hides its container at zero. The seen type picks the source: the two
 * chat types read one channel's unseen messages, the others ask the seen service. While enabled,
 * the badge recounts at each seen update.
 */
#include "game/social/hub/NotificationBadge.h"

#include "game/core/Service.h"
#include "game/social/messaging/MessagingService.h"

#include "engine/base/Log.h"
#include "engine/ui/Text.h"

namespace Vorlan {

VORLAN_COMPONENT(NotificationBadge);

using Messaging::Channel;
using Messaging::MessagingService;

namespace {

// Null for an empty id, a missing service or an unknown channel.
Channel* FindChannel(const std::string& channelID) {
    const Ref<MessagingService> messaging = Service<MessagingService>::Get();
    return messaging && !channelID.empty() ? messaging->FindChannel(channelID) : nullptr;
}

bool IsChannelType(SeenService::SeenType type) {
    return type == SeenService::SeenType::FriendChatChannel ||
           type == SeenService::SeenType::ClanChatChannel;
}

} // namespace

void NotificationBadge::Describe(Fields& fields) {
    fields("seenType", _seenType);
    fields("container", _container);
    fields("countNumber", _countNumber);
}

void NotificationBadge::OnCreate() { _seenService = Service<SeenService>::Get(); }

void NotificationBadge::OnEnable() {
    // OnCreate may have found no service yet, so it is looked up again.
    if (!_seenService)
        _seenService = Service<SeenService>::Get();
    if (_seenService)
        _seenService->OnSeenUpdated.Subscribe(this, &NotificationBadge::RefreshCount);
    // Updates sent while the badge was disabled did not reach it, so it counts afresh.
    RefreshCount();
}

void NotificationBadge::OnDisable() {
    if (_seenService)
        _seenService->OnSeenUpdated.Unsubscribe(this);
}

void NotificationBadge::UpdateSeenType(SeenService::SeenType type) {
    _seenType = type;
    RefreshCount();
}

void NotificationBadge::SetChannelID(const std::string& channelID) {
    // Stored before the lookup: if the channel turns up later, a refresh finds it and shows the
    // badge again.
    _channelID = channelID;
    if (!FindChannel(channelID)) {
        Log::Error("No channel with ID '{}', cant SetChannelID()", channelID);
        if (_container)
            _container->SetActive(false);
        return;
    }
    RefreshCount();
}

void NotificationBadge::RefreshCount() {
    if (IsChannelType(_seenType)) {
        // Before a channel is bound the badge keeps what it shows.
        if (const Channel* channel = FindChannel(_channelID))
            ShowCount(channel->UnseenMessageCount());
        return;
    }
    ShowCount(_seenService ? _seenService->GetUnseenCountForType(_seenType) : 0);
}

// A count of 3 shows "3"; zero or less writes "0" and hides the container.
void NotificationBadge::ShowCount(int count) {
    if (_countNumber)
        _countNumber->SetText(count > 0 ? std::to_string(count) : "0");
    if (_container)
        _container->SetActive(count > 0);
}

} // namespace Vorlan
