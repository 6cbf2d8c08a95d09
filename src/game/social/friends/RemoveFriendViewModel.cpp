/*
 * Asks for confirmation, then sends the removal to the friends model. Show stores the profile that
 * ConfirmButton later acts on. The spinner runs from the request until SocialMessages shows a
 * success or failure message, which also hides it.
 */
#include "game/social/friends/RemoveFriendViewModel.h"

#include "game/core/Service.h"
#include "game/social/friends/ClientPlayerFriends.h"
#include "game/social/friends/FriendsTabViewModel.h"
#include "game/social/hub/SocialMessages.h"

#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"

namespace Vorlan {

VORLAN_COMPONENT(RemoveFriendViewModel);

using ErrorCodes::VorlanError;
using Social::ClientPlayerFriends;

void RemoveFriendViewModel::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields("removeFriendTitle", _removeFriendTitle);
    fields("removeFriendBody", _removeFriendBody);
    fields("yesButtonText", _yesButtonText);
    fields("noButtonText", _noButtonText);
    fields.Operation("HidePopup", this, &RemoveFriendViewModel::HidePopup);
    fields.Operation("ConfirmButton", this, &RemoveFriendViewModel::ConfirmButton);
}

void RemoveFriendViewModel::Show(VorlanProfilePtr profile) {
    ShowPopup();
    _friendToRemove = std::move(profile);
    Init(_friendToRemove);
}

// Fills the texts alone: who gets removed depends on _friendToRemove, which Show sets. A null
// profile leaves the earlier texts in place, and ConfirmButton then does nothing.
void RemoveFriendViewModel::Init(const VorlanProfilePtr& profile) {
    if (!profile)
        return;
    SocialMessages::FillQuestion(
        _removeFriendTitle, "remove-friend-title", _removeFriendBody,
        SocialMessages::FormatTerm("remove-friend-body", {profile->DisplayName()}), _yesButtonText,
        _noButtonText);
}

void RemoveFriendViewModel::ConfirmButton() {
    const Ref<ClientPlayerFriends> friends = Service<ClientPlayerFriends>::Get();
    if (!friends || !_friendToRemove)
        return;
    // Before the request, since a refusal may answer at once and must not leave it spinning.
    SocialMessages::ShowSpinner();
    // The success callback holds its own copy, because another Show may replace _friendToRemove
    // before the answer arrives, and the message must name the player actually removed.
    const VorlanProfilePtr removed = _friendToRemove;
    friends->RemoveFriend(removed->MasterPlayerID(),
                          {this,
                           [this, removed] {
                               HidePopup();
                               SocialMessages::ShowConfirmation(
                                   "Friend Removed", removed->DisplayName() + " " +
                                                         Localization::Translate("friend-removed"));
                               // The friendship is over, so its chat and profile popup must not
                               // stay open.
                               FriendsTabViewModel::CloseChatAndProfile();
                           }},
                          {this, [](const VorlanError& error) {
                               // The popup is not hidden here, so the player can confirm again
                               // after a failure.
                               SocialMessages::ShowFailure("remove-friend-error-body", error);
                           }});
}

} // namespace Vorlan
