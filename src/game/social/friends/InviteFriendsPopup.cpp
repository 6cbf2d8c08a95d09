/*
 * Carries the choice between a friend invite and a clan invite over to the add-by-id popup. Invite
 * records the kind, sets the title and passes the kind on; OnAddByIDPressed passes it again and
 * opens the other popup.
 */
#include "game/social/friends/InviteFriendsPopup.h"

#include "game/core/Service.h"
#include "game/social/friends/AddFriendByIDPopup.h"
#include "game/ui/UIService.h"
#include "game/ui/ViewStack.h"

#include "engine/audio/AudioSystem.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"

namespace Vorlan {

VORLAN_COMPONENT(InviteFriendsPopup);

namespace {

// Null when the UI service, its stack or the popup is absent. With false the popup is fetched
// without changing the stack's order.
AddFriendByIDPopup* AddByIDPopup(bool pushToTop) {
    const Ref<UIService> ui = Service<UIService>::Get();
    const Ref<ViewStack> stack = ui ? ui->ViewStack() : nullptr;
    if (!stack || !stack->HasViewModel<AddFriendByIDPopup>())
        return nullptr;
    return pushToTop ? stack->GetViewModelAndPushToTop<AddFriendByIDPopup>()
                     : &stack->GetViewModel<AddFriendByIDPopup>();
}

} // namespace

void InviteFriendsPopup::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields("ourTitleText", _ourTitleText);
    fields.Operation("HidePopup", this, &InviteFriendsPopup::HidePopup);
    fields.Operation("OnAddByIDPressed", this, &InviteFriendsPopup::OnAddByIDPressed);
}

// Prepares this popup but does not call ShowPopup itself.
void InviteFriendsPopup::Invite(bool isClanInvite) {
    _isClanInvite = isClanInvite;
    if (_ourTitleText)
        _ourTitleText->SetText(
            Localization::Translate(isClanInvite ? "clan-invite-title" : "invite-friends"));
    if (AddFriendByIDPopup* popup = AddByIDPopup(false))
        popup->ClanInvite(isClanInvite);
    Audio::Play("GenericPopup");
}

void InviteFriendsPopup::OnAddByIDPressed() {
    HidePopup();
    if (AddFriendByIDPopup* popup = AddByIDPopup(true)) {
        // Set before ShowPopup, so the popup opens already knowing which kind of invite it makes.
        popup->ClanInvite(_isClanInvite);
        popup->ShowPopup();
    }
}

} // namespace Vorlan
