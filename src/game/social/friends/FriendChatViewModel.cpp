/*
 * Fills the chat screen for one friend and routes its back button to a callback supplied by the
 * opener. Show is the entry point: it runs Init on first use, stores the channel, friend and
 * callback, then fills the name, status, input area and avatar before the conversation itself.
 * HideChatMenu holds no state beyond a reference to the view model and forwards its button press
 * to CloseChatPanel.
 */
#include "game/social/friends/FriendChatViewModel.h"

#include "game/boot/LoadingController.h"
#include "game/core/Service.h"
#include "game/online/ProfileService.h"
#include "game/social/avatars/AvatarDisplay.h"
#include "game/social/chat/ChatInputArea.h"
#include "game/social/chat/ChatScroller.h"
#include "game/social/hub/OnlineStatusUI.h"
#include "game/social/profile/ProfileViewModel.h"
#include "game/social/seen/SeenService.h"
#include "game/ui/UIService.h"
#include "game/ui/ViewStack.h"

#include "engine/ui/Text.h"

namespace Vorlan {

VORLAN_COMPONENT(FriendChatViewModel);
VORLAN_COMPONENT(HideChatMenu);

void FriendChatViewModel::Describe(Fields& fields) {
    fields("chatScroller", _chatScroller);
    fields("chatInputArea", _chatInputArea);
    fields("avatarDisplay", _avatarDisplay);
    fields("friendDisplayName", _friendDisplayName);
    fields("onlineStatus", _onlineStatus);
    fields.Operation("CloseChatPanel", this, &FriendChatViewModel::CloseChatPanel);
}

// Runs from the first Show unless called earlier; the flag keeps later Shows from initialising the
// scroller again.
void FriendChatViewModel::Init() {
    if (_chatScroller)
        _chatScroller->Init();
    _initiated = true;
}

void FriendChatViewModel::Show(std::string channelID, VorlanProfilePtr friendProfile,
                               Callback<> onBackCallback) {
    ViewModel::Show();
    if (!_initiated)
        Init();
    _channelID = std::move(channelID);
    _friend = std::move(friendProfile);
    _onBackCallback = std::move(onBackCallback);
    // The channel and back callback are already stored by now, so CloseChatPanel works even when
    // no friend was given.
    if (!_friend)
        return;
    if (_friendDisplayName)
        _friendDisplayName->SetText(_friend->DisplayName());
    if (_onlineStatus)
        _onlineStatus->Init(_friend);
    if (_chatInputArea) {
        _chatInputArea->Init(_channelID, _chatScroller.Get());
        _chatInputArea->ShowMessageButton();
    }
    const Ref<ProfileService> profiles = Service<ProfileService>::Get();
    // The avatar is drawn from the cache's profile, while the name and status use the one passed
    // in. Without a profile service or cache, the passed profile is drawn directly. The null
    // failure handler means a failed lookup goes unreported here.
    if (ProfileCache* cache = profiles ? profiles->GetProfileCache() : nullptr)
        cache->GetPlayerFromCache(_friend->TitlePlayerID(),
                                  {this,
                                   [this](const VorlanProfilePtr& profile) {
                                       if (_avatarDisplay)
                                           _avatarDisplay->Init(profile);
                                   }},
                                  nullptr);
    else if (_avatarDisplay)
        _avatarDisplay->Init(_friend);
    // During loading, the header and input area are filled but the conversation is neither shown
    // nor marked as seen. Steps that must work during loading belong above this return.
    const Ref<LoadingController> loading = Service<LoadingController>::Get();
    if (loading && loading->IsLoading())
        return;
    if (_chatScroller)
        _chatScroller->Show(_channelID);
    if (const Ref<SeenService> seen = Service<SeenService>::Get())
        seen->SeenFriendChat(_channelID);
}

void FriendChatViewModel::CloseChatPanel() { _onBackCallback(); }

void HideChatMenu::Describe(Fields& fields) {
    fields("friendChatViewModel", _friendChatViewModel);
    fields.Operation("HideChatWindow", this, &HideChatMenu::HideChatWindow);
}

void HideChatMenu::HideChatWindow() {
    if (_friendChatViewModel)
        _friendChatViewModel->CloseChatPanel();
}

} // namespace Vorlan
