/*
 * Computes the unread counts and raises OnSeenUpdated after updating them. Chat takes two steps:
 * PubNub is asked for the messages on each channel since its last seen time, and the answer is
 * written into the channels before the friend channels are summed. Mail and invites are counted
 * locally, without a request. Between requests a new friend message just adds one, and the next
 * full sum replaces that running value.
 */
#include "game/social/seen/SeenService.h"

#include "game/core/Service.h"
#include "game/core/titledata/TitleDataService.h"
#include "game/online/ProfileService.h"
#include "game/social/messaging/MessagingService.h"

#include "shared/SharedMailUtils.h"

#include "engine/base/Log.h"

namespace Vorlan {
namespace {

using Messaging::Channel;
using Messaging::MessagingService;

} // namespace

VORLAN_COMPONENT(SeenService);

void SeenService::OnCreate() { Service<SeenService>::Register(this); }
void SeenService::OnDestroy() { Service<SeenService>::Unregister(this); }

// The mail count comes second and raises the event in any case, so listeners also hear of the
// invite count that the chat half sets without raising anything itself. The chat figures follow
// with a second event when the answer arrives.
void SeenService::CalculateAllUnseen() {
    CalculateChatUnreadCounts();
    CalculateUnreadMail();
}

void SeenService::CalculateChatUnreadCounts() {
    const Ref<MessagingService> messaging = Service<MessagingService>::Get();
    // Parallel lists: the timetoken at an index belongs to the name at the same index, so both are
    // filled in one pass.
    std::vector<std::string> names;
    std::vector<int64_t> timetokens;
    if (messaging)
        for (const auto& [name, channel] : messaging->Channels()) {
            names.push_back(name);
            timetokens.push_back(channel->LastTimeSeen());
        }
    // Set before the early returns, so the invites are up to date even when chat is unavailable or
    // has no channels.
    _unseenFriendInvites = InviteCount();
    if (!messaging || !messaging->PubNub()) {
        Log::Error("Trying to get pubnub message counts but pubnub instance is null");
        return;
    }
    if (names.empty())
        return;
    Log::Filtered("Pubnub", "Pubunb Request: MessageCounts() for '{}' channels", names.size());
    messaging->PubNub()->MessageCounts(
        names, timetokens,
        {this,
         [this](const std::map<std::string, int64_t>& counts) {
             // Looked up again rather than captured, because the answer comes later and the
             // service may be gone by then.
             const Ref<MessagingService> service = Service<MessagingService>::Get();
             if (!service)
                 return;
             for (const auto& [name, count] : counts) {
                 // A channel can disappear between request and answer; its count is logged and
                 // dropped while the others are still applied.
                 if (Channel* channel = service->FindChannel(name))
                     channel->SetUnreadMessageCount(int(count));
                 else
                     Log::Error("No channel with ID '{}', cant SetUnreadMessageCount()", name);
             }
             CalculateUnseenChatMessages();
             OnSeenUpdated.Raise();
         }},
        {this,
         [](const std::string& error) { Log::Error("Pubnub MessageCounts failed: {}", error); }});
}

void SeenService::CalculateUnreadMail() {
    const Ref<ProfileService> profile = Service<ProfileService>::Get();
    // Without player data the previous mail count stays as it was, but the event is still raised.
    if (profile && profile->GetClientPlayerInfo())
        _unreadMail = int(ClientServerShared::SharedMailUtils::GetUnreadMail(
                              TitleDataService::CurrentTitleData(),
                              profile->GetClientPlayerInfo()->GetClientPlayerData().Data())
                              .size());
    OnSeenUpdated.Raise();
}

void SeenService::CalculateUnseenChatMessages() {
    // Rebuilt from zero, so messages already added one by one are not counted twice. Friend
    // channels with 2 and 3 unseen messages give 5, whatever the other channel types hold.
    _unreadFriendChatMessages = 0;
    if (const Ref<MessagingService> messaging = Service<MessagingService>::Get())
        for (const auto& [name, channel] : messaging->Channels())
            if (channel->Type() == Channel::ChannelType::Friend)
                _unreadFriendChatMessages += channel->UnseenMessageCount();
}

void SeenService::NewFriendChatMessage(const std::string&) {
    ++_unreadFriendChatMessages;
    OnSeenUpdated.Raise();
}

void SeenService::RefreshSeenFriendInvites() {
    _unseenFriendInvites = InviteCount();
    OnSeenUpdated.Raise();
}

void SeenService::SeenFriendChat(const std::string& channelID) {
    const Ref<MessagingService> messaging = Service<MessagingService>::Get();
    if (Channel* channel = messaging ? messaging->FindChannel(channelID) : nullptr)
        channel->SeenMessages();
    else
        Log::Error("No channel with ID '{}', cant call SeenMessages()", channelID);
    // Summed again even for an unknown channel. A clan channel also comes through here, but only
    // channels of the Friend type change the sum.
    CalculateUnseenChatMessages();
    OnSeenUpdated.Raise();
}

int SeenService::GetUnseenCountForType(SeenType type) const {
    switch (type) {
    // Both show messages plus invites: 2 unread messages and 1 invite give 3. Types without a
    // case, such as ClansTab, give 0.
    case SeenType::Social:
    case SeenType::FriendsTab: return UnreadSocial();
    case SeenType::FriendInvite: return _unseenFriendInvites;
    case SeenType::FriendsChat: return _unreadFriendChatMessages;
    case SeenType::Mail: return _unreadMail;
    default: return 0;
    }
}

} // namespace Vorlan
