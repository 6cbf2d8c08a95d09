#pragma once

#include "game/social/hub/ProfileButtonWidget.h"
#include "game/ui/ViewModel.h"

namespace Vorlan {

class FriendScroller;
class Text;

/// The Friends sub-tab's list: the local player's own row, how many friends are online, the
/// invites received and the friends. It follows the friends model while it shows.
class FriendsListViewModel : public ViewModel {
public:
    void Describe(Fields& fields) override;

    void Show(ProfileButtonWidget::OpenChat openFriendChatCallback);
    void OnRefreshFriends();
    void OnInviteFriendsPressed();
    void OnClanInvitePressed();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OpenInvitePopup(bool clanInvite);

    Ref<ProfileButtonWidget> _profileButton;
    Ref<Text> _friendsOnlineText;
    Ref<FriendScroller> _friendScroller;
    bool _initiated = false;
};

} // namespace Vorlan
