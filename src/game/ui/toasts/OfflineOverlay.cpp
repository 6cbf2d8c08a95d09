/*
 * Switches between an offline panel and a connecting panel every update, from the network
 * service's state and the time of the last press.
 */
#include "game/ui/toasts/OfflineOverlay.h"

#include "game/core/Service.h"
#include "game/core/network/NetworkService.h"

namespace Vorlan {

VORLAN_COMPONENT(OfflineOverlay);

void OfflineOverlay::Describe(Fields& fields) {
    fields("offlineContainer", _offlineContainer);
    fields("connectingContainer", _connectingContainer);
    fields.Operation("OnReconnectPressed", this, &OfflineOverlay::OnReconnectPressed);
}

void OfflineOverlay::OnStart() { _networkService = Service<NetworkService>::Get(); }

void OfflineOverlay::OnReconnectPressed() {
    if (_networkService)
        _networkService->TryEnableOnlineMode();
    // Keeps the connecting panel up briefly even if the attempt ends at once, so that the press
    // has a visible effect.
    _timeOfLastReconnectPress = Time::Now();
}

void OfflineOverlay::Update() {
    // A press at time 10 counts as connecting until 11, or longer while the service is still busy.
    // The initial -999 keeps the panel from showing connecting at startup.
    const bool connecting = (_networkService && _networkService->EnablingOnlineMode()) ||
                            Time::Since(_timeOfLastReconnectPress) < 1;
    if (_connectingContainer)
        _connectingContainer->SetActive(connecting);
    if (_offlineContainer)
        _offlineContainer->SetActive(!connecting);
}

} // namespace Vorlan
