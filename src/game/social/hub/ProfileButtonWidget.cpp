/*
 * Binds one player's profile to a row and redraws when the profile changes. Init swaps the player,
 * subscribes and calls Refresh, which works out the mode and hands the profile to the avatar, name
 * and status parts. _subscribedToProfile records whether the current profile holds this row's
 * subscription, so enabling, disabling and reuse neither double it nor leave it behind.
 */
#include "game/social/hub/ProfileButtonWidget.h"

#include "game/core/Service.h"
#include "game/social/avatars/AvatarDisplay.h"
#include "game/social/hub/OnlineStatusUI.h"
#include "game/social/hub/ProfileBarWidgetArea.h"
#include "game/social/profile/ProfileViewModel.h"
#include "game/ui/UIService.h"
#include "game/ui/ViewStack.h"

#include "engine/base/Log.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Text.h"

namespace Vorlan {

VORLAN_COMPONENT(ProfileButtonWidget);

void ProfileButtonWidget::Describe(Fields& fields) {
    fields("avatarDisplay", _avatarDisplay);
    fields("interactionArea", _interactionArea);
    fields("displayName", _displayName);
    fields("onlineStatus", _onlineStatus);
    fields.Operation("OnPressed", this, &ProfileButtonWidget::OnPressed);
    fields.Operation("OnProfilePressed", this, &ProfileButtonWidget::OnProfilePressed);
    fields.Operation("OnChatPressed", this, &ProfileButtonWidget::OnChatPressed);
}

void ProfileButtonWidget::Init(VorlanProfilePtr profile, OpenChat onOpenChatCallback) {
    // A null profile leaves the row on its previous player, with that subscription intact.
    if (!profile) {
        Log::Error("NULL vorlanprofile passed into ProfileButtonWidget");
        return;
    }
    // A recycled row gave up its last player.
    if (_vorlanProfile && _subscribedToProfile)
        _vorlanProfile->OnProfileUpdated.Unsubscribe(this);
    // Cleared before Subscribe, which would otherwise return early and leave the new profile
    // unfollowed.
    _subscribedToProfile = false;
    _vorlanProfile = std::move(profile);
    _onOpenChatCallback = std::move(onOpenChatCallback);
    Subscribe();
    Refresh();
    _initiated = true;
}

void ProfileButtonWidget::Subscribe() {
    if (!_vorlanProfile || _subscribedToProfile)
        return;
    _vorlanProfile->OnProfileUpdated.Subscribe(this, &ProfileButtonWidget::Refresh);
    _subscribedToProfile = true;
}

void ProfileButtonWidget::OnEnable() {
    // Before the first Init there is no profile to follow. After it, this restores what OnDisable
    // removed.
    if (_initiated)
        Subscribe();
}

void ProfileButtonWidget::OnDisable() {
    if (_vorlanProfile && _subscribedToProfile)
        _vorlanProfile->OnProfileUpdated.Unsubscribe(this);
    _subscribedToProfile = false;
}

// The order matters: our own profile is settled before any friend data is looked at. For a
// confirmed friend, a claimable referral reward wins over messages, so the row shows Message again
// once the reward is no longer claimable. A Pending friend is treated like a stranger.
ProfileButtonWidget::Mode ProfileButtonWidget::ModeFor(const ::Vorlan::VorlanProfile& profile) {
    if (profile.IsOurProfile())
        return Mode::OwnProfile;
    const PlayerFriend* friendData = profile.GetPlayerFriend();
    if (!friendData)
        return Mode::NonFriend;
    switch (friendData->FriendStatus()) {
    case FriendStatus::Friend:
        return friendData->IsReferedByPlayer() && profile.ReferralRewardClaimable()
                   ? Mode::ClaimReward
                   : Mode::Message;
    case FriendStatus::Unconfirmed: return Mode::Invite;
    case FriendStatus::Pending: return Mode::NonFriend;
    }
    return Mode::NonFriend;
}

void ProfileButtonWidget::Refresh() {
    if (!_vorlanProfile)
        return;
    _isOwnProfile = _vorlanProfile->IsOurProfile();
    _mode = ModeFor(*_vorlanProfile);
    // The area reads the player back through this widget, so _vorlanProfile must already be the
    // new one here.
    if (_interactionArea)
        _interactionArea->Show(*this, _mode);
    if (_avatarDisplay)
        _avatarDisplay->Init(_vorlanProfile);
    // What another player chose as a name is shown as it stands, never read as markup.
    if (_displayName)
        _displayName->SetText(_vorlanProfile->DisplayName());
    if (_onlineStatus)
        _onlineStatus->Init(_vorlanProfile);
}

void ProfileButtonWidget::OnPressed() {
    // Ends a punch still running from an earlier press, so that quick presses don't pile up on the
    // scale.
    Tween::KillAll(Object());
    Tween::PunchScale(Object(), Vector3{-0.025f, -0.025f, -0.025f}, 0.3f, 3, 1);
    // The profile goes out whatever the mode is, so the receiver decides whether a chat opens.
    if (_vorlanProfile)
        _onOpenChatCallback(_vorlanProfile);
}

void ProfileButtonWidget::OnProfilePressed() { ProfileViewModel::OpenFor(_vorlanProfile); }

void ProfileButtonWidget::OnChatPressed() { Log::Error("Chat pressed"); }

} // namespace Vorlan
