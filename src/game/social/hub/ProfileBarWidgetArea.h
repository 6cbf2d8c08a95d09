#pragma once

#include "game/online/VorlanError.h"
#include "game/social/hub/ProfileButtonWidget.h"

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"

namespace Vorlan {

class Button;
class NotificationBadge;
namespace Social {
class ClientPlayerFriends;
}

/// The buttons at the end of a player row: the unread count of a friend's chat, accept and
/// decline for an invite, or the referral reward.
class ProfileBarWidgetArea : public Component {
public:
    void Describe(Fields& fields) override;

    void Show(ProfileButtonWidget& widget, ProfileButtonWidget::Mode mode);
    void OnAcceptFriendInvite();
    void OnDeclineFriendInvite();
    void OnClaimReferralReward();
    void OnAddFriend();

private:
    /// The row's player's master player id, or empty.
    std::string PlayerID() const;
    void OnFailure(const ErrorCodes::VorlanError& error);
    /// Accepting and declining an invite: the friends model's call for the row's player.
    using InviteAnswer = void (Social::ClientPlayerFriends::*)(
        const std::string&, Callback<>, Callback<const ErrorCodes::VorlanError&>);
    /// Shows the spinner and answers the row's player's invite; a refusal shows its error.
    void AnswerInvite(InviteAnswer answer, Callback<> onSuccess);

    Ref<SceneObject> _messageArea;
    Ref<SceneObject> _inviteArea;
    Ref<SceneObject> _addFriendArea;
    Ref<SceneObject> _claimRewardArea;
    Ref<Button> _claimRewardButton;
    Ref<NotificationBadge> _newMessagesBadge;
    Ref<ProfileButtonWidget> _profileButtonWidget;
};

} // namespace Vorlan
