/*
 * Holds back account deletion behind a countdown and then sends a single request for it. Showing
 * the popup locks the button and starts a routine that adds frame times to `_currentTime`; the
 * same value drives the label and decides whether a deletion may be sent. On success the game
 * restarts, and on failure an error popup appears.
 */
#include "game/online/popups/DeleteAccountViewModel.h"

#include "game/boot/LoadingController.h"
#include "game/core/Service.h"
#include "game/core/player/ClientPlayerInfo.h"
#include "game/online/ProfileService.h"
#include "game/ui/UIService.h"

#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <cmath>

namespace Vorlan {
namespace {

VORLAN_COMPONENT(DeleteAccountViewModel);

} // namespace

void DeleteAccountViewModel::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields("confirmButton", _confirmButton);
    fields("countdownText", _countdownText);
    fields("deleteTimeMax", _deleteTimeMax);
    fields.Operation("HidePopup", this, &DeleteAccountViewModel::HidePopup);
    fields.Operation("OnDeleteAccount", this, &DeleteAccountViewModel::OnDeleteAccount);
}

void DeleteAccountViewModel::OnStart() {
    Popup::OnStart();
    _uiManager = Service<UIService>::Get();
    _profileService = Service<ProfileService>::Get();
}

void DeleteAccountViewModel::ShowPopup() {
    Popup::ShowPopup();
    Init();
}

void DeleteAccountViewModel::HidePopup() {
    // Without this the countdown would go on behind the hidden popup and unlock the button there.
    _timer.Stop();
    Popup::HidePopup();
}

void DeleteAccountViewModel::Init() {
    if (_confirmButton)
        _confirmButton->SetInteractable(false);
    _currentTime = 0;
    SetLabel(int(std::lround(_deleteTimeMax)));
    // Two running routines would both add to `_currentTime` and make the countdown go twice as
    // fast.
    _timer.Stop();
    _timer = StartRoutine(StartTimer());
}

void DeleteAccountViewModel::SetLabel(int secondsLeft) {
    if (!_countdownText)
        return;
    const std::string term = Localization::Translate("delete");
    _countdownText->SetText(secondsLeft > 0 ? fmt::format("({}) {}", secondsLeft, term) : term);
}

Routine DeleteAccountViewModel::StartTimer() {
    while (_currentTime < _deleteTimeMax) {
        co_await NextFrame();
        _currentTime += Time::Delta;
        // Rounds to the nearest second: with 5 seconds in all, 4.6 left shows 5 and 4.4 left shows
        // 4. Below half a second the number is gone although the button is still locked. The clamp
        // covers a last frame that overshoots.
        SetLabel(int(std::lround(std::max(0.0f, _deleteTimeMax - _currentTime))));
    }
    if (_confirmButton)
        _confirmButton->SetInteractable(true);
    SetLabel(0);
}

/// One request: its success alone restarts the game as a deleted account.
void DeleteAccountViewModel::OnDeleteAccount() {
    // Looked up again here, so that the request does not depend on `OnStart` having run.
    _uiManager = Service<UIService>::Get();
    _profileService = Service<ProfileService>::Get();
    // Tests the clock itself, so a call that does not come through the button is held to the
    // countdown too.
    if (!CountdownEnded() || !_profileService)
        return;
    if (_uiManager)
        _uiManager->ShowSpinner();
    _profileService->Remote().DeleteAccount(
        ClientPlayerInfo::MasterPlayerID(),
        {this,
         [this] {
             if (_uiManager)
                 _uiManager->HideSpinner();
             HidePopup();
             if (const Ref<LoadingController> loading = Service<LoadingController>::Get())
                 loading->UnloadAllScenesAndRestart(ReloadGameReason::DeletedAccount);
         }},
        {this, [this](const ErrorCodes::VorlanError& error) {
             if (!_uiManager)
                 return;
             _uiManager->HideSpinner();
             _uiManager->ShowErrorPopup(Localization::Translate("error"),
                                        Localization::Translate("delete-account-error-body") + " " +
                                            error.ToString());
         }});
}

} // namespace Vorlan
