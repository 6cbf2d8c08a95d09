#include "game/social/clans/ClansTabViewModel.h"

#include "game/core/Service.h"
#include "game/core/network/NetworkService.h"
#include "game/social/clans/ClanChatViewModel.h"
#include "game/social/clans/ClansService.h"
#include "game/social/clans/FindClansViewModel.h"
#include "game/ui/UIService.h"
#include "game/ui/ViewStack.h"

namespace Vorlan::Social {

VORLAN_COMPONENT(ClansTabViewModel);

void ClansTabViewModel::Describe(Fields& fields) {
    fields("viewStack", _viewStack);
    fields("viewModels", _viewModels);
}

void ClansTabViewModel::Show() {
    ViewModel::Show();
    if (!_initiated)
        Init();
    ChooseScreen();
}

void ClansTabViewModel::Init() {
    _initiated = true;
    if (_viewStack)
        for (const Ref<ViewModel>& screen : _viewModels)
            if (screen)
                _viewStack->PushViewModel(*screen);
    // Online mode is never on when the page first shows: choose again once it comes on, or the
    // page would stay empty behind the offline panel that it clears.
    if (const Ref<NetworkService> network = Service<NetworkService>::Get())
        network->OnOnlineModeChanged.Subscribe(this, [this](bool online) {
            if (online && Object().IsActive())
                ChooseScreen();
        });
}

void ClansTabViewModel::ChooseScreen() {
    const Ref<NetworkService> network = Service<NetworkService>::Get();
    const Ref<ClansService> clans = Service<ClansService>::Get();
    if (!network || !network->InOnlineMode() || !clans)
        return;
    if (!clans->PlayerClan()) {
        OpenFindClans();
        return;
    }
    clans->GetClanCache().GetClanFromCache(
        clans->PlayerClan()->ClanID(), {this, &ClansTabViewModel::OpenClanChat},
        {this, [](const ErrorCodes::VorlanError&) {
             if (const Ref<UIService> ui = Service<UIService>::Get())
                 ui->ShowErrorPopup("Error",
                                    "There is an issue getting Clan information at this time.");
         }});
}

void ClansTabViewModel::HideScreens() {
    for (const Ref<ViewModel>& screen : _viewModels)
        if (screen)
            screen->Hide();
}

void ClansTabViewModel::OpenFindClans() {
    HideScreens();
    if (_viewStack)
        if (FindClansViewModel* find = _viewStack->GetViewModelAndPushToTop<FindClansViewModel>())
            find->Show();
}

void ClansTabViewModel::OpenClanChat(const VorlanClan& clan) {
    // The page may be shown again while this clan's chat is up: it follows its channel already,
    // and whatever the player has open on it stays open.
    if (_viewStack && _viewStack->HasViewModel<ClanChatViewModel>()) {
        const ClanChatViewModel& open = _viewStack->GetViewModel<ClanChatViewModel>();
        if (open.Object().IsActive() && open.Clan().ChannelID() == clan.ChannelID())
            return;
    }
    HideScreens();
    if (_viewStack)
        if (ClanChatViewModel* chat = _viewStack->GetViewModelAndPushToTop<ClanChatViewModel>())
            chat->Show(clan, this);
}

} // namespace Vorlan::Social
