#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace Vorlan {

/// Keeps the counts behind the red badges of the social screens (unread friend chat, unseen
/// friend invites, unread mail) and says whenever one of them may have changed.
class SeenService : public Component {
public:
    enum class SeenType {
        None = 0,
        Social = 1,
        FriendsTab = 2,
        ClansTab = 3,
        FriendChatChannel = 4,
        ClanChatChannel = 5,
        FriendInvite = 6,
        FriendsChat = 7,
        Mail = 8
    };
    /// How many invites the player has received and not answered.
    using InviteSource = std::function<int()>;

    int UnreadFriendChatMessages() const { return _unreadFriendChatMessages; }
    int UnreadSocial() const { return _unreadFriendChatMessages + _unseenFriendInvites; }
    int UnreadFriendsTab() const { return UnreadSocial(); }
    int UnreadMail() const { return _unreadMail; }
    int UnseenFriendInvites() const { return _unseenFriendInvites; }

    /// The chat counts, then the mail count. Also run each time online mode comes on, since it
    /// is never on at start-up.
    void CalculateAllUnseen();
    /// Asks the messaging service how many messages came on each channel since it was seen.
    void CalculateChatUnreadCounts();
    void CalculateUnreadMail();
    /// The sum of the friend channels' unseen counts.
    void CalculateUnseenChatMessages();
    void NewFriendChatMessage(const std::string& friendChannelID);
    void RefreshSeenFriendInvites();
    void SeenFriendChat(const std::string& channelID);
    void SeenClanChat(const std::string& channelID) { SeenFriendChat(channelID); }
    int GetUnseenCountForType(SeenType type) const;

    /// The friends model tells where the invites are counted.
    void SetInviteSource(InviteSource source) { _inviteSource = std::move(source); }

    Event<> OnSeenUpdated;

private:
    void OnCreate() override;
    void OnDestroy() override;
    int InviteCount() const { return _inviteSource ? _inviteSource() : 0; }

    int _unreadFriendChatMessages = 0;
    int _unreadMail = 0;
    int _unseenFriendInvites = 0;
    InviteSource _inviteSource;
};

} // namespace Vorlan
