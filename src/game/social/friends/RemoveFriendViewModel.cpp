#include "game/social/friends/RemoveFriendViewModel.h"

#include "game/core/Service.h"
#include "game/social/friends/ClientPlayerFriends.h"
#include "game/social/friends/FriendsTabViewModel.h"
#include "game/social/hub/SocialMessages.h"
#include "game/ui/UIService.h"

#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"

namespace Vorlan {

VORLAN_COMPONENT(RemoveFriendViewModel);

using ErrorCodes::VorlanError;
using Social::ClientPlayerFriends;

namespace {

void SetText(const Ref<Text>& text, std::string value) {
    if (text)
        text->SetText(std::move(value));
}

} // namespace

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

void RemoveFriendViewModel::Init(const VorlanProfilePtr& profile) {
    if (!profile)
        return;
    SetText(_removeFriendTitle, Localization::Translate("remove-friend-title"));
    SetText(_removeFriendBody,
            SocialMessages::FormatTerm("remove-friend-body", {profile->DisplayName()}));
    SetText(_yesButtonText, Localization::Translate("yes"));
    SetText(_noButtonText, Localization::Translate("no"));
}

void RemoveFriendViewModel::ConfirmButton() {
    const Ref<ClientPlayerFriends> friends = Service<ClientPlayerFriends>::Get();
    if (!friends || !_friendToRemove)
        return;
    // Before the request, since a refusal may answer at once and must not leave it spinning.
    SocialMessages::ShowSpinner();
    const VorlanProfilePtr removed = _friendToRemove;
    friends->RemoveFriend(
        removed->MasterPlayerID(),
        {this,
         [this, removed] {
             HidePopup();
             if (const Ref<UIService> ui = Service<UIService>::Get()) {
                 ui->HideSpinner();
                 ui->ShowConfirmationPopup("Friend Removed",
                                           removed->DisplayName() + " " +
                                               Localization::Translate("friend-removed"));
             }
             FriendsTabViewModel::CloseChatAndProfile();
         }},
        {this, [](const VorlanError& error) {
             const Ref<UIService> ui = Service<UIService>::Get();
             if (!ui)
                 return;
             ui->HideSpinner();
             ui->ShowErrorPopup(Localization::Translate("error"),
                                SocialMessages::WithError("remove-friend-error-body", &error));
         }});
}

} // namespace Vorlan
