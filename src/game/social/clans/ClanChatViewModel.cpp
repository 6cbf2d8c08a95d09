/*
 * Fills the clan chat's header and message list from one clan, and lets the player leave the clan
 * from the header's menu. Show is the way in: it runs the one-time set-up if that has not
 * happened, keeps the clan, and hands its details to the header and its channel id to the input
 * area and the scroller. Leaving goes through ClansService, whose success callback sends the clans
 * tab, if the view stack has one, back to the clans to join.
 */
#include "game/social/clans/ClanChatViewModel.h"

#include "game/boot/LoadingController.h"
#include "game/core/Service.h"
#include "game/social/chat/ChatInputArea.h"
#include "game/social/chat/ChatScroller.h"
#include "game/social/clans/ClanBadge.h"
#include "game/social/clans/ClansService.h"
#include "game/social/clans/ClansTabViewModel.h"
#include "game/social/seen/SeenService.h"
#include "game/ui/UIService.h"
#include "game/ui/ViewStack.h"
#include "game/ui/widgets/Dropdowns.h"

#include "engine/base/Log.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Vorlan::Social {

VORLAN_COMPONENT(ClanInfoArea);
VORLAN_COMPONENT(ClanChatViewModel);

void ClanInfoArea::Describe(Fields& fields) {
    fields("clanBadge", _clanBadge);
    fields("clanNameText", _clanNameText);
    fields("clanDescriptionText", _clanDescriptionText);
    fields("clanDropdown", _clanDropdown);
    fields.Operation("OnLeaveClanPressed", this, &ClanInfoArea::OnLeaveClanPressed);
}

// Each part is optional and skipped when not wired up. The menu comes last because a missing
// dropdown ends the method, so anything added below that check would depend on the dropdown too.
void ClanInfoArea::Init(const VorlanClan& clan) {
    if (_clanNameText)
        _clanNameText->SetText(clan.ClanName());
    if (_clanDescriptionText)
        _clanDescriptionText->SetText(clan.ClanDescription());
    if (_clanBadge)
        _clanBadge->ShowBadge(clan.BadgeID());
    if (!_clanDropdown)
        return;
    _clanDropdown->Init();
    _clanDropdown->ShowButton(Localization::Translate("info"), UIButton::Color::Grey, nullptr);
    _clanDropdown->ShowButton(Localization::Translate("report"), UIButton::Color::Red, nullptr);
    _clanDropdown->ShowButton(Localization::Translate("leave"), UIButton::Color::Orange,
                              {this, &ClanInfoArea::OnLeaveClanPressed});
}

void ClanInfoArea::OnLeaveClanPressed() {
    const Ref<UIService> ui = Service<UIService>::Get();
    const Ref<ClansService> clans = Service<ClansService>::Get();
    if (!ui || !clans)
        return;
    // The spinner must be up before LeaveClan is called: with no clan to leave, the service calls
    // the failure callback at once, and hiding would then come before showing.
    ui->ShowSpinner();
    Log::Error("LEAVE CLAN PRESSED");
    clans->LeaveClan({this,
                      [] {
                          // The reply can arrive much later, so the UI service is looked up again
                          // instead of being held from the press.
                          const Ref<UIService> ui = Service<UIService>::Get();
                          if (!ui)
                              return;
                          if (ui->ViewStack() && ui->ViewStack()->HasViewModel<ClansTabViewModel>())
                              ui->ViewStack()->GetViewModel<ClansTabViewModel>().OpenFindClans();
                          ui->HideSpinner();
                      }},
                     {this, [](const ErrorCodes::VorlanError&) {
                          const Ref<UIService> ui = Service<UIService>::Get();
                          if (!ui)
                              return;
                          ui->ShowErrorPopup(Localization::Translate("error"),
                                             Localization::Translate("could-not-leave-clan"));
                          ui->HideSpinner();
                      }});
}

void ClanChatViewModel::Describe(Fields& fields) {
    fields("chatScroller", _chatScroller);
    fields("chatContainer", _chatContainer);
    fields("chatInputArea", _chatInputArea);
    fields("clanInfoArea", _clanInfoArea);
}

void ClanChatViewModel::Init() {
    _initiated = true;
    if (_chatScroller)
        _chatScroller->Init();
}

void ClanChatViewModel::Show(const VorlanClan& clan, ClansTabViewModel* tab) {
    ViewModel::Show();
    // Init sets the flag itself, so a screen initialised earlier does not set up its scroller a
    // second time here.
    if (!_initiated)
        Init();
    _vorlanClan = clan;
    _tabViewModel = tab;
    if (_clanInfoArea)
        _clanInfoArea->Init(clan);
    if (_chatInputArea) {
        _chatInputArea->Init(clan.ChannelID(), _chatScroller.Get());
        _chatInputArea->ShowMessageButton();
    }
    const Ref<LoadingController> loading = Service<LoadingController>::Get();
    // During loading the header and input area are already filled, but the messages are not shown
    // and the channel is not marked as seen.
    if (loading && loading->IsLoading())
        return;
    if (_chatScroller)
        _chatScroller->Show(clan.ChannelID());
    if (const Ref<SeenService> seen = Service<SeenService>::Get())
        seen->SeenClanChat(clan.ChannelID());
}

} // namespace Vorlan::Social
