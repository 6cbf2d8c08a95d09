/*
 * Runs the profile popup: derives a style from the friendship with the player shown, passes the
 * profile to the dropdown and the UI controller, and turns button presses into calls on the
 * friends service. `RefreshUI` is where the flags and the style are recomputed, and the add button
 * later acts on that stored style. The friend handlers share one pattern: check service and
 * profile, show a spinner, then report the result from a callback.
 */
#include "game/social/profile/ProfileViewModel.h"

#include "game/core/Service.h"
#include "game/online/popups/ChangeNameViewModel.h"
#include "game/social/friends/ClientPlayerFriends.h"
#include "game/social/friends/FriendsTabViewModel.h"
#include "game/social/hub/SocialMessages.h"
#include "game/social/profile/ProfileDropdownButton.h"
#include "game/social/profile/ProfileUIController.h"
#include "game/ui/UIService.h"
#include "game/ui/ViewStack.h"

#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/ui/Localization.h"

namespace Vorlan {

VORLAN_COMPONENT(ProfileViewModel);

using ErrorCodes::VorlanError;
using Social::ClientPlayerFriends;

void ProfileViewModel::Describe(Fields& fields) {
    // Keeps the base popup's own fields registered beside the ones added here.
    Popup::Describe(fields);
    fields("profileUIController", _profileUIController);
    fields("profileDropdownButton", _profileDropdownButton);
    fields.Operation("HidePopup", this, &ProfileViewModel::HidePopup);
    fields.Operation("OnAddFriendButtonPressed", this, &ProfileViewModel::OnAddFriendButtonPressed);
    fields.Operation("OnDeclineFriendInvitePressed", this,
                     &ProfileViewModel::OnDeclineFriendInvitePressed);
    fields.Operation("OnRetractFriendInvitePressed", this,
                     &ProfileViewModel::OnRetractFriendInvitePressed);
    fields.Operation("EditProfileNameButton", this, &ProfileViewModel::EditProfileNameButton);
    fields.Operation("OnChatButtonPressed", this, &ProfileViewModel::OnChatButtonPressed);
}

void ProfileViewModel::OnCreate() { Service<ProfileViewModel>::Register(this, true); }

void ProfileViewModel::OnDestroy() { Service<ProfileViewModel>::Unregister(this); }

void ProfileViewModel::Show(VorlanProfilePtr profile) {
    ShowPopup();
    // Must be stored before `Refresh`, which takes no argument and so has to find the new profile
    // in the member.
    _vorlanProfile = std::move(profile);
    Refresh();
}

// Opens the popup through the view stack, which puts it on top. When the service, the stack, the
// profile or the popup itself is missing, nothing happens.
void ProfileViewModel::OpenFor(VorlanProfilePtr profile) {
    const Ref<UIService> ui = Service<UIService>::Get();
    const Ref<ViewStack> stack = ui ? ui->ViewStack() : nullptr;
    if (!stack || !profile)
        return;
    if (ProfileViewModel* popup = stack->GetViewModelAndPushToTop<ProfileViewModel>())
        popup->Show(std::move(profile));
}

void ProfileViewModel::HidePopup() {
    Popup::HidePopup();
    _profileOpen = false;
}

// Our own profile is tested first, so friend data plays no part in it. A player without a friend
// entry is a plain Player; otherwise the status decides, so an entry marked Pending gives
// PendingFriend.
ProfileStyle ProfileViewModel::StyleFor(const VorlanProfile& profile) {
    if (profile.IsOurProfile())
        return ProfileStyle::SelfPlayer;
    const PlayerFriend* friendData = profile.GetPlayerFriend();
    if (!friendData)
        return ProfileStyle::Player;
    switch (friendData->FriendStatus()) {
    case FriendStatus::Friend: return ProfileStyle::Friend;
    case FriendStatus::Pending: return ProfileStyle::PendingFriend;
    case FriendStatus::Unconfirmed: return ProfileStyle::UnconfirmedFriend;
    }
    return ProfileStyle::Player;
}

void ProfileViewModel::RefreshUI(VorlanProfilePtr profile) {
    // A null profile is stored but ends the refresh, so flags, style and widgets keep their old
    // values. The friend and chat buttons check for null and do nothing in that state.
    _vorlanProfile = std::move(profile);
    if (!_vorlanProfile)
        return;
    const PlayerFriend* friendData = _vorlanProfile->GetPlayerFriend();
    // Without a friend entry all three flags are false; with one, at most one is true, as an entry
    // has a single status.
    _isFriend = friendData && friendData->FriendStatus() == FriendStatus::Friend;
    _isUnconfirmedFriend = friendData && friendData->FriendStatus() == FriendStatus::Unconfirmed;
    _isPendingFriend = friendData && friendData->FriendStatus() == FriendStatus::Pending;
    _profileOpen = true;
    if (_profileDropdownButton)
        _profileDropdownButton->Init(_vorlanProfile);
    // Kept in a member because `OnAddFriendButtonPressed` needs it later to choose between
    // accepting and asking.
    _style = StyleFor(*_vorlanProfile);
    if (_profileUIController) {
        _profileUIController->TitleAvatarSetup(_vorlanProfile);
        _profileUIController->ClanCheck();
        _profileUIController->ProfileType(_style);
    }
}

// Empty when no profile is set. The friend handlers check the profile before calling this, so they
// do not send an empty id.
std::string ProfileViewModel::PlayerID() const {
    return _vorlanProfile ? _vorlanProfile->MasterPlayerID() : std::string();
}

void ProfileViewModel::OnAddFriendButtonPressed() {
    const Ref<ClientPlayerFriends> friends = Service<ClientPlayerFriends>::Get();
    if (!friends || !_vorlanProfile)
        return;
    Audio::Play("GenericPopup");
    SocialMessages::ShowSpinner();
    const auto failed = [](const VorlanError& error) {
        SocialMessages::ShowFailure("add-friend-error-body", error);
    };
    // One button serves two actions: it accepts an invite the player has received, or else sends a
    // new request. The choice rests on the style of the last refresh, not on the friendship at the
    // moment of the press.
    if (_style == ProfileStyle::UnconfirmedFriend) {
        friends->AcceptFriendInvite(PlayerID(),
                                    {this,
                                     [this] {
                                         // Refreshed before the message appears, so that the popup
                                         // picks up the changed friendship.
                                         Refresh();
                                         SocialMessages::ShowSuccess("add-friend-success-body");
                                     }},
                                    {this, failed});
        return;
    }
    friends->SendFriendRequest(
        PlayerID(), {this, [] { SocialMessages::ShowSuccess("add-friend-request-success-body"); }},
        {this, failed});
}

void ProfileViewModel::OnDeclineFriendInvitePressed() {
    const Ref<ClientPlayerFriends> friends = Service<ClientPlayerFriends>::Get();
    if (!friends || !_vorlanProfile)
        return;
    SocialMessages::ShowSpinner();
    // The popup closes only on success; after a failure nothing here hides it, and the player can
    // try again.
    friends->RejectFriendRequest(
        PlayerID(),
        {this,
         [this] {
             HidePopup();
             Refresh();
             // `RefreshUI` marks the popup as open whenever it has a profile, so the flag is
             // cleared again after the refresh. Without this a hidden popup could still count as
             // open.
             _profileOpen = false;
             const Ref<UIService> ui = Service<UIService>::Get();
             if (!ui)
                 return;
             ui->HideSpinner();
             // Despite its name, `ShowErrorPopup` carries good news here, under the "success"
             // title.
             ui->ShowErrorPopup(Localization::Translate("success"),
                                Localization::Translate("decline-friend-success-body"));
         }},
        {this, [](const VorlanError& error) {
             SocialMessages::ShowFailure("decline-friend-error-body", error);
         }});
}

void ProfileViewModel::OnRetractFriendInvitePressed() {
    const Ref<ClientPlayerFriends> friends = Service<ClientPlayerFriends>::Get();
    if (!friends || !_vorlanProfile)
        return;
    SocialMessages::ShowSpinner();
    friends->RetractFriendInvite(
        PlayerID(),
        {this,
         [this] {
             // Unlike a decline, a retraction leaves the popup open. Once the friend entry is
             // gone, the style becomes Player and the add button is offered again.
             Refresh();
             const Ref<UIService> ui = Service<UIService>::Get();
             if (!ui)
                 return;
             ui->HideSpinner();
             ui->ShowErrorPopup(Localization::Translate("success"),
                                Localization::Translate("retract-friend-success-body"));
         }},
        {this, [](const VorlanError& error) {
             SocialMessages::ShowFailure("retract-friend-error-body", error);
         }});
}

// Needs no profile and leaves this popup open beneath the name popup. The sound depends only on
// the stack being there, not on the name popup being found.
void ProfileViewModel::EditProfileNameButton() {
    const Ref<UIService> ui = Service<UIService>::Get();
    const Ref<ViewStack> stack = ui ? ui->ViewStack() : nullptr;
    if (!stack)
        return;
    if (ChangeNameViewModel* popup = stack->GetViewModelAndPushToTop<ChangeNameViewModel>())
        popup->ShowPopup();
    Audio::Play("ChangeDisplayName");
}

void ProfileViewModel::OnChatButtonPressed() {
    // The chat lives in the Friends sub-tab; the popup makes way for it.
    const Ref<UIService> ui = Service<UIService>::Get();
    const Ref<ViewStack> stack = ui ? ui->ViewStack() : nullptr;
    // Everything is checked before the popup hides, so the player is not left with neither profile
    // nor chat. `HasViewModel` has to come first because `GetViewModel` returns a reference, which
    // cannot stand for a missing tab.
    if (!stack || !_vorlanProfile || !stack->HasViewModel<FriendsTabViewModel>())
        return;
    HidePopup();
    stack->GetViewModel<FriendsTabViewModel>().OpenFriendChat(_vorlanProfile);
}

} // namespace Vorlan
