/*
 * Fills the profile popup in separate steps: `TitleAvatarSetup` stores the profile and writes
 * names, id and avatar, `ClanCheck` sets the clan area from title data, and `ProfileType` turns a
 * style into a set of visible buttons. Copying the id relies on the profile stored by the first
 * step.
 */
#include "game/social/profile/ProfileUIController.h"

#include "game/core/Service.h"
#include "game/core/titledata/TitleDataService.h"
#include "game/social/avatars/AvatarDisplay.h"
#include "game/social/hub/SocialMessages.h"
#include "game/ui/toasts/NotificationService.h"

#include "engine/audio/AudioSystem.h"
#include "engine/platform/Display.h"
#include "engine/ui/Button.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Vorlan {

VORLAN_COMPONENT(ProfileUIController);

namespace {

// A null reference is skipped, so a layout may leave out parts it does not use.
void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

void SetShown(const Ref<Button>& button, bool shown) {
    if (button)
        button->Object().SetActive(shown);
}

using SocialMessages::SetText;

} // namespace

void ProfileUIController::Describe(Fields& fields) {
    fields("avatarDisplay", _avatarDisplay);
    fields("titleText", _titleText);
    fields("usernameText", _usernameText);
    fields("localizedPlayerIDTag", _localizedPlayerIDTag);
    fields("playerID", _playerID);
    fields("selfProfileUsernameText", _selfProfileUsernameText);
    fields("selfProfileContainer", _selfProfileContainer);
    fields("otherProfileContainer", _otherProfileContainer);
    fields("clanContainer", _clanContainer);
    fields("addFriendButton", _addFriendButton);
    fields("chatButton", _chatButton);
    fields("inviteSentButton", _inviteSentButton);
    fields("declineFriendInviteButton", _declineFriendInviteButton);
    fields("acceptOffset", _acceptOffset);
    fields.Operation("CopyIDToClipboard", this, &ProfileUIController::CopyIDToClipboard);
}

void ProfileUIController::TitleAvatarSetup(const VorlanProfilePtr& profile) {
    // A null profile is stored as well: copying the id then does nothing, while the texts already
    // on screen stay as they were.
    _vorlanProfile = profile;
    if (!profile)
        return;
    // The translated text is appended straight to the name with no space added, so any separator
    // must be part of the translation: "Fox" and "'s profile" give "Fox's profile".
    _localizedProfileTitle = Localization::Translate("profile-title");
    // Names are the players' own: shown as they stand, never read as markup.
    SetText(_titleText, profile->DisplayName() + _localizedProfileTitle);
    SetText(_localizedPlayerIDTag, Localization::Translate("profile-playerID"));
    SetText(_playerID, profile->MasterPlayerID());
    SetText(_usernameText, profile->DisplayName());
    SetText(_selfProfileUsernameText, profile->DisplayName());
    if (_avatarDisplay)
        _avatarDisplay->Init(profile);
}

void ProfileUIController::ClanCheck() {
    using State = ClientServerShared::TDFeatureState::FeatureState;
    // Read again on every call, so changed title data takes effect at the popup's next refresh.
    const auto& clans = TitleDataService::CurrentTitleData().Features.SocialFeatures.Clans;
    SetShown(_clanContainer, clans.State == State::Live);
}

void ProfileUIController::ProfileType(ProfileStyle style) {
    // Each button and container is set on every call, shown or hidden, so nothing lingers from the
    // previous style. UnconfirmedFriend, for example, shows add and decline, hides invite-sent and
    // chat, and picks the other-player container; SelfPlayer hides all four buttons.
    const bool self = style == ProfileStyle::SelfPlayer;
    SetShown(_addFriendButton,
             style == ProfileStyle::UnconfirmedFriend || style == ProfileStyle::Player);
    SetShown(_inviteSentButton, style == ProfileStyle::PendingFriend);
    SetShown(_declineFriendInviteButton, style == ProfileStyle::UnconfirmedFriend);
    // Beside decline when both show, else in the middle.
    if (const Ref<RectTransform> rect =
            _addFriendButton ? _addFriendButton->Get<RectTransform>() : nullptr) {
        // Only x is replaced; y keeps its place in the layout. Because x is set outright rather
        // than shifted, repeated calls do not drift: with the default offset it is 200 for
        // UnconfirmedFriend and back to 0 for Player.
        const Vector2 at = rect->AnchoredPosition();
        rect->SetAnchoredPosition(
            {style == ProfileStyle::UnconfirmedFriend ? _acceptOffset : 0, at.y});
    }
    SetShown(_chatButton, style == ProfileStyle::Friend);
    SetShown(_selfProfileContainer, self);
    SetShown(_otherProfileContainer, !self);
}

void ProfileUIController::CopyIDToClipboard() {
    if (!_vorlanProfile)
        return;
    Display::Get().SetClipboard(_vorlanProfile->MasterPlayerID());
    // The toast is optional: the id is already on the clipboard, and the sound below plays either
    // way.
    if (const Ref<NotificationService> toasts = Service<NotificationService>::Get())
        toasts->ShowFeedbackNotification(Localization::Translate("copied-to-clipboard"));
    Audio::Play("CopyIDToClipboard");
}

} // namespace Vorlan
