/*
 * Drives the friends list screen: the player's own profile button, the online count, the list and
 * two invite buttons. Show performs the one-time setup and then refreshes, while OnEnable and
 * OnDisable tie the screen to OnFriendsRefreshed so that changes redraw it only while it is
 * enabled. Both invite buttons share OpenInvitePopup and differ only in the flag they pass.
 */
#include "game/social/friends/FriendsListViewModel.h"

#include "game/core/Service.h"
#include "game/online/ProfileService.h"
#include "game/social/friends/ClientPlayerFriends.h"
#include "game/social/friends/FriendScroller.h"
#include "game/social/friends/InviteFriendsPopup.h"
#include "game/ui/UIService.h"
#include "game/ui/ViewStack.h"

#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace Vorlan {

VORLAN_COMPONENT(FriendsListViewModel);

using Social::ClientPlayerFriends;

void FriendsListViewModel::Describe(Fields& fields) {
    fields("profileButton", _profileButton);
    fields("friendsOnlineText", _friendsOnlineText);
    fields("friendScroller", _friendScroller);
    fields.Operation("OnInviteFriendsPressed", this, &FriendsListViewModel::OnInviteFriendsPressed);
    fields.Operation("OnClanInvitePressed", this, &FriendsListViewModel::OnClanInvitePressed);
}

void FriendsListViewModel::Show(ProfileButtonWidget::OpenChat openFriendChatCallback) {
    ViewModel::Show();
    // Only the first Show hands its chat callback to the scroller; one passed to a later Show is
    // ignored.
    if (!_initiated) {
        const Ref<ProfileService> profiles = Service<ProfileService>::Get();
        if (_profileButton && profiles && profiles->LocalProfile())
            _profileButton->Init(profiles->LocalProfile(), nullptr);
        if (_friendScroller)
            _friendScroller->Init(std::move(openFriendChatCallback));
        _initiated = true;
    }
    OnRefreshFriends();
}

void FriendsListViewModel::OnEnable() {
    if (const Ref<ClientPlayerFriends> friends = Service<ClientPlayerFriends>::Get())
        friends->OnFriendsRefreshed.Subscribe(this, &FriendsListViewModel::OnRefreshFriends);
    // Before the first Show the scroller has no source or chat callback, so the refresh is left to
    // Show. On later enables it picks up changes raised while the screen was unsubscribed.
    if (_initiated)
        OnRefreshFriends();
}

void FriendsListViewModel::OnDisable() {
    if (const Ref<ClientPlayerFriends> friends = Service<ClientPlayerFriends>::Get())
        friends->OnFriendsRefreshed.Unsubscribe(this);
}

// Serves as the event handler and as the direct refresh from Show and OnEnable. With 2 of 5
// friends online the text reads "2/5 Online", and without the friends service "0/0 Online".
void FriendsListViewModel::OnRefreshFriends() {
    const Ref<ClientPlayerFriends> friends = Service<ClientPlayerFriends>::Get();
    if (_friendsOnlineText)
        _friendsOnlineText->SetText(fmt::format("{}/{} Online",
                                                friends ? friends->OnlineFriends() : 0,
                                                friends ? friends->TotalFriends() : 0));
    if (_friendScroller)
        _friendScroller->Refresh();
}

void FriendsListViewModel::OpenInvitePopup(bool clanInvite) {
    const Ref<UIService> ui = Service<UIService>::Get();
    const Ref<ViewStack> stack = ui ? ui->ViewStack() : nullptr;
    if (!stack)
        return;
    // The popup is pushed onto the stack and shown before Invite tells it which kind of invite to
    // offer; when the stack returns none, the press does nothing.
    if (InviteFriendsPopup* popup = stack->GetViewModelAndPushToTop<InviteFriendsPopup>()) {
        popup->ShowPopup();
        popup->Invite(clanInvite);
    }
}

void FriendsListViewModel::OnInviteFriendsPressed() { OpenInvitePopup(false); }

void FriendsListViewModel::OnClanInvitePressed() { OpenInvitePopup(true); }

} // namespace Vorlan
