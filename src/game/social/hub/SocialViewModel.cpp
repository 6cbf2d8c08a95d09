/*
 * Shows the social screen and keeps its offline panel in step with the network service. The first
 * Show subscribes to online changes, and OnDestroy ends that subscription.
 */
#include "game/social/hub/SocialViewModel.h"

#include "game/core/Service.h"
#include "game/core/network/NetworkService.h"
#include "game/social/hub/SocialTabMenu.h"

namespace Vorlan {

VORLAN_COMPONENT(SocialViewModel);

void SocialViewModel::Describe(Fields& fields) {
    fields("tabMenu", _tabMenu);
    fields("offlinePanel", _offlinePanel);
}

void SocialViewModel::OnDestroy() {
    if (_networkService)
        _networkService->OnOnlineModeChanged.Unsubscribe(this);
}

void SocialViewModel::Init() {
    _networkService = Service<NetworkService>::Get();
    if (_networkService)
        _networkService->OnOnlineModeChanged.Subscribe(this, &SocialViewModel::OnOnlineModeChanged);
    _initiated = true;
}

void SocialViewModel::Show() {
    ViewModel::Show();
    // Init runs once, so showing the screen again does not subscribe a second time.
    if (!_initiated)
        Init();
    if (_tabMenu)
        _tabMenu->Show();
    // The event reports only changes, so the current state is read on each Show. Having no network
    // service counts as offline.
    ShowOfflinePanel(!_networkService || !_networkService->InOnlineMode());
}

void SocialViewModel::ShowOfflinePanel(bool show) {
    if (_offlinePanel)
        _offlinePanel->SetActive(show);
}

void SocialViewModel::OnOnlineModeChanged(bool enabled) { ShowOfflinePanel(!enabled); }

} // namespace Vorlan
