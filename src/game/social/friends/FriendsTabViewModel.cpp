/*
 * Switches a private view stack between the friends list and one friend's chat. The first Show
 * loads the configured screens and opens the list; the list gets a callback into OpenFriendChat,
 * and the chat gets one back into OpenFriendsList. Both openers check that their screen exists
 * before hiding the current one.
 */
#include "game/social/friends/FriendsTabViewModel.h"

#include "game/core/Service.h"
#include "game/core/player/ClientPlayerInfo.h"
#include "game/social/friends/FriendChatViewModel.h"
#include "game/social/friends/FriendsListViewModel.h"
#include "game/social/profile/ProfileViewModel.h"
#include "game/ui/UIService.h"
#include "game/ui/ViewStack.h"

#include "shared/Messaging/SharedMessagingUtils.h"

namespace Vorlan {

VORLAN_COMPONENT(FriendsTabViewModel);

void FriendsTabViewModel::Describe(Fields& fields) {
    fields("viewStack", _viewStack);
    fields("viewModels", _viewModels);
}

void FriendsTabViewModel::Show() {
    ViewModel::Show();
    // Later shows stop here, so an open chat stays open. Without a stack the flag stays false and
    // the next Show tries again.
    if (_initiated || !_viewStack)
        return;
    for (const Ref<ViewModel>& screen : _viewModels)
        if (screen)
            _viewStack->PushViewModel(*screen);
    OpenFriendsList();
    _initiated = true;
}

void FriendsTabViewModel::OpenFriendsList() {
    if (!_viewStack || !_viewStack->HasViewModel<FriendsListViewModel>())
        return;
    // Comes after the check above, since hiding first would leave the tab blank when the list is
    // missing.
    _viewStack->HideAll();
    if (FriendsListViewModel* list = _viewStack->GetViewModelAndPushToTop<FriendsListViewModel>())
        list->Show({this, [this](const VorlanProfilePtr& profile) { OpenFriendChat(profile); }});
}

void FriendsTabViewModel::OpenFriendChat(const VorlanProfilePtr& friendProfile) {
    if (!_viewStack || !friendProfile || !_viewStack->HasViewModel<FriendChatViewModel>())
        return;
    _viewStack->HideAll();
    // ProfileBarWidgetArea builds its badge's channel id from the same two ids in the same order,
    // so change both together.
    const std::string channelID =
        ClientServerShared::Messaging::SharedMessagingUtils::GetFriendChannelID(
            ClientPlayerInfo::MasterPlayerID(), friendProfile->MasterPlayerID());
    if (FriendChatViewModel* chat = _viewStack->GetViewModelAndPushToTop<FriendChatViewModel>())
        chat->Show(channelID, friendProfile, {this, &FriendsTabViewModel::OpenFriendsList});
}

void FriendsTabViewModel::CloseFriendChat() {
    if (!_viewStack || !_viewStack->HasViewModel<FriendChatViewModel>())
        return;
    FriendChatViewModel& chat = _viewStack->GetViewModel<FriendChatViewModel>();
    if (chat.Object().IsActiveSelf())
        chat.CloseChatPanel();
}

} // namespace Vorlan

namespace Vorlan {

// Searches the UI service's main stack for the tab, not the tab's own. The popup closes even when
// no tab is found.
void FriendsTabViewModel::CloseChatAndProfile() {
    const Ref<UIService> ui = Service<UIService>::Get();
    const Ref<::Vorlan::ViewStack> stack = ui ? ui->ViewStack() : nullptr;
    if (stack && stack->HasViewModel<FriendsTabViewModel>())
        stack->GetViewModel<FriendsTabViewModel>().CloseFriendChat();
    if (const Ref<ProfileViewModel> profile = Service<ProfileViewModel>::Get())
        profile->HidePopup();
}

} // namespace Vorlan
