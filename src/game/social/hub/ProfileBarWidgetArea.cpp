/*
 * Picks which buttons end a player row and answers friend invites from them. ProfileButtonWidget
 * passes itself and its mode to Show; the area keeps that widget and reads the player's id through
 * it whenever one is needed. Accept and decline share AnswerInvite, which shows the spinner, and
 * the success and failure callbacks each hide it.
 */
#include "game/social/hub/ProfileBarWidgetArea.h"

#include "game/core/Service.h"
#include "game/core/player/ClientPlayerInfo.h"
#include "game/social/friends/ClientPlayerFriends.h"
#include "game/social/hub/NotificationBadge.h"
#include "game/ui/UIService.h"

#include "shared/Messaging/SharedMessagingUtils.h"

#include "engine/base/Log.h"
#include "engine/ui/Button.h"

namespace Vorlan {

VORLAN_COMPONENT(ProfileBarWidgetArea);

using Social::ClientPlayerFriends;
using Mode = ProfileButtonWidget::Mode;

void ProfileBarWidgetArea::Describe(Fields& fields) {
    fields("messageArea", _messageArea);
    fields("inviteArea", _inviteArea);
    fields("addFriendArea", _addFriendArea);
    fields("claimRewardArea", _claimRewardArea);
    fields("claimRewardButton", _claimRewardButton);
    fields("newMessagesBadge", _newMessagesBadge);
    fields.Operation("OnAcceptFriendInvite", this, &ProfileBarWidgetArea::OnAcceptFriendInvite);
    fields.Operation("OnDeclineFriendInvite", this, &ProfileBarWidgetArea::OnDeclineFriendInvite);
    fields.Operation("OnClaimReferralReward", this, &ProfileBarWidgetArea::OnClaimReferralReward);
    fields.Operation("OnAddFriend", this, &ProfileBarWidgetArea::OnAddFriend);
}

// Rows are reused for other players, so the areas are switched off before the mode turns one on.
// OwnProfile and NonFriend leave them all off.
void ProfileBarWidgetArea::Show(ProfileButtonWidget& widget, Mode mode) {
    _profileButtonWidget = &widget;
    for (const Ref<SceneObject>& area :
         {_messageArea, _inviteArea, _addFriendArea, _claimRewardArea})
        if (area)
            area->SetActive(false);
    const auto show = [](const Ref<SceneObject>& area) {
        if (area)
            area->SetActive(true);
    };
    switch (mode) {
    case Mode::ClaimReward: show(_claimRewardArea); break;
    case Mode::Message:
        show(_messageArea);
        // The badge follows the chat between the local player and this row's player, so it must be
        // bound again at each Show.
        if (_newMessagesBadge)
            _newMessagesBadge->SetChannelID(
                ClientServerShared::Messaging::SharedMessagingUtils::GetFriendChannelID(
                    ClientPlayerInfo::MasterPlayerID(), PlayerID()));
        break;
    case Mode::Invite: show(_inviteArea); break;
    case Mode::OwnProfile:
    case Mode::NonFriend: break;
    }
}

// Read from the widget at each call, not cached, so it follows the row when Init gives it another
// player.
std::string ProfileBarWidgetArea::PlayerID() const {
    return _profileButtonWidget && _profileButtonWidget->VorlanProfile()
               ? _profileButtonWidget->VorlanProfile()->MasterPlayerID()
               : std::string();
}

void ProfileBarWidgetArea::OnFailure(const ErrorCodes::VorlanError& error) {
    const Ref<UIService> ui = Service<UIService>::Get();
    if (!ui)
        return;
    // Hidden before the popup, since the request has ended and AnswerInvite left the spinner on.
    ui->HideSpinner();
    // The backend's code names what went wrong; a refusal of the game's own rules has no
    // backend code, so its short form stands in.
    ui->ShowErrorPopup("Error", error.PlayFabErrorCode ? PlayFab::ErrorName(*error.PlayFabErrorCode)
                                                       : error.PrettyErrorCode());
}

// The answer is a pointer to a member of the friends model, so accept and decline differ by that
// argument and their success callback. With no model or no player id it returns before the spinner
// shows, as no callback would come to hide it.
void ProfileBarWidgetArea::AnswerInvite(InviteAnswer answer, Callback<> onSuccess) {
    const Ref<ClientPlayerFriends> friends = Service<ClientPlayerFriends>::Get();
    if (!friends || PlayerID().empty())
        return;
    if (const Ref<UIService> ui = Service<UIService>::Get())
        ui->ShowSpinner();
    ((*friends).*answer)(PlayerID(), std::move(onSuccess),
                         {this, &ProfileBarWidgetArea::OnFailure});
}

void ProfileBarWidgetArea::OnAcceptFriendInvite() {
    AnswerInvite(&ClientPlayerFriends::AcceptFriendInvite,
                 {this, [this] {
                      // Refresh works out the mode again from the profile: once the friend status
                      // reads Friend, the row swaps the invite buttons for the message or reward
                      // area. The widget is read when the answer comes, so a row reused meanwhile
                      // refreshes its new player.
                      if (_profileButtonWidget)
                          _profileButtonWidget->Refresh();
                      if (const Ref<UIService> ui = Service<UIService>::Get())
                          ui->HideSpinner();
                  }});
}

void ProfileBarWidgetArea::OnDeclineFriendInvite() {
    AnswerInvite(&ClientPlayerFriends::RejectFriendRequest,
                 {this, [] {
                      if (const Ref<UIService> ui = Service<UIService>::Get()) {
                          ui->HideSpinner();
                          ui->ShowConfirmationPopup("Confirmation", "Friend Request rejected");
                      }
                  }});
}

void ProfileBarWidgetArea::OnClaimReferralReward() { Log::Error("Claiming reward"); }

void ProfileBarWidgetArea::OnAddFriend() {}

} // namespace Vorlan
