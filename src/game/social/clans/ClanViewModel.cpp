/*
 * Shows one clan's card and joins that clan through ClansService. Show stores the clan, OnJoinClan
 * sends its id behind a spinner, and one of the two reply handlers takes the spinner down again. A
 * successful join opens the clan's chat in the clans tab, if there is one, and closes the card.
 */
#include "game/social/clans/ClanViewModel.h"

#include "game/core/Service.h"
#include "game/social/clans/ClanBadge.h"
#include "game/social/clans/ClansService.h"
#include "game/social/clans/ClansTabViewModel.h"
#include "game/ui/UIService.h"
#include "game/ui/ViewStack.h"

#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace Vorlan::Social {

VORLAN_COMPONENT(ClanViewModel);

void ClanViewModel::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields("clanName", _clanName);
    fields("clanDescription", _clanDescription);
    fields("clanBadge", _clanBadge);
    fields.Operation("OnJoinClan", this, &ClanViewModel::OnJoinClan);
    fields.Operation("HidePopup", this, &ClanViewModel::HidePopup);
}

void ClanViewModel::Show(const VorlanClan& clan) {
    ShowPopup();
    // Kept because both the join request and the opening of the chat need the clan later.
    _vorlanClan = clan;
    if (_clanName)
        _clanName->SetText(clan.ClanName());
    if (_clanDescription)
        _clanDescription->SetText(clan.ClanDescription());
    if (_clanBadge)
        _clanBadge->ShowBadge(clan.BadgeID());
}

void ClanViewModel::OnJoinClan() {
    const Ref<ClansService> clans = Service<ClansService>::Get();
    // Checked before the spinner goes up: without the service there would be no reply to take it
    // down.
    if (!clans)
        return;
    if (const Ref<UIService> ui = Service<UIService>::Get())
        ui->ShowSpinner();
    clans->JoinClan(_vorlanClan.ClanID(), {this, &ClanViewModel::OnJoined},
                    {this, &ClanViewModel::OnJoinFailed});
}

void ClanViewModel::OnJoined() {
    const Ref<UIService> ui = Service<UIService>::Get();
    if (ui)
        ui->HideSpinner();
    // Without a clans tab the join still stands; the card closes and no chat is opened.
    if (ui && ui->ViewStack() && ui->ViewStack()->HasViewModel<ClansTabViewModel>())
        ui->ViewStack()->GetViewModel<ClansTabViewModel>().OpenClanChat(_vorlanClan);
    HidePopup();
}

// The card is not hidden here, so the player can press join again after closing the error.
void ClanViewModel::OnJoinFailed(const ErrorCodes::VorlanError& error) {
    const Ref<UIService> ui = Service<UIService>::Get();
    if (!ui)
        return;
    ui->HideSpinner();
    ui->ShowErrorPopup("Error", fmt::format("Could not apply to the clan at this time. Error = {}",
                                            error.ToString()));
}

} // namespace Vorlan::Social
