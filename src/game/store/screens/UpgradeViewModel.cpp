/*
 * Runs the upgrade screen for one station at a time, reached through the upgrade spot that opened
 * it. Open finds the registered screen and Show stores the spot, fills the texts and picks one of
 * three buttons. A press checks the cash again, pays, raises the level and refreshes the texts,
 * and a routine brings the right button back a second later. Hide closes the screen and tells the
 * spot that the player has left upgrade mode, so each showing must end there.
 */
#include "game/store/screens/UpgradeViewModel.h"

#include "game/core/Service.h"
#include "game/store/buildables/Buildable.h"
#include "game/store/buildables/UpgradeSpot.h"
#include "game/store/config/GameConfig.h"
#include "game/store/core/GameHooks.h"
#include "game/store/core/Visuals.h"
#include "game/store/currency/CurrencyService.h"
#include "game/store/screens/ScreenAnimations.h"

#include <cmath>
#include <fmt/core.h>

namespace Vorlan {

VORLAN_COMPONENT(UpgradeViewModel);

void UpgradeViewModel::Describe(Fields& fields) {
    fields("screen", _screen);
    fields("background", _background);
    fields("buttonsContainer", _buttonsContainer);
    fields("upgradeLevelText", _upgradeLevelText);
    fields("upgradeButton", _upgradeButton);
    fields("notEnoughCashButton", _notEnoughCashButton);
    fields("upgradeMaxedButton", _upgradeMaxedButton);
    fields("upgradeInfoText", _upgradeInfoText);
    fields("upgradeButtonVFX", _upgradeButtonVFX);
    fields("levelUpgradeVFX", _levelUpgradeVFX);
    fields("costText", _costText);
    fields.Operation("OnUpgradePressed", this, &UpgradeViewModel::OnUpgradePressed);
    fields.Operation("OnBackPressed", this, &UpgradeViewModel::OnBackPressed);
}

void UpgradeViewModel::OnCreate() {
    Service<UpgradeViewModel>::Register(this, true);
    if (_screen)
        _screen->SetActive(false);
}

void UpgradeViewModel::OnDestroy() { Service<UpgradeViewModel>::Unregister(this); }

// With no screen to show, the spot is told at once that the player left, since no Hide would ever
// come to end its upgrade mode.
void UpgradeViewModel::Open(UpgradeSpot& spot) {
    if (const Ref<UpgradeViewModel> screen = Service<UpgradeViewModel>::Get())
        screen->Show(spot);
    else
        spot.PlayerExitedUpgradeMode();
}

void UpgradeViewModel::Show(UpgradeSpot& spot) {
    _spot = &spot;
    _shown = true;
    if (_screen)
        _screen->SetActive(true);
    if (_upgradeInfoText)
        Visuals::SetText(
            *_upgradeInfoText,
            fmt::format("Increase belt speed by {}%",
                        std::lround(GameConfig::Get().ConveyorBeltSpeedUpgradePercent * 100)));
    if (_background)
        ScreenAnimations::FadeIn(*_background, 1, 0);
    if (_buttonsContainer) {
        ScreenAnimations::FadeIn(*_buttonsContainer, 1, 0);
        ScreenAnimations::Punch(*_buttonsContainer, 0.1f, 0.5f, 1);
    }
    WriteLevelAndCost();
    ShowCorrectButton();
}

// Levels count from 0 inside and from 1 on screen. With a maximum of 3, a station at level 2 reads
// "Lv 3" with a price, and at level 3 reads "Lv 4" with "MAX". The cost is not asked for at the
// maximum.
void UpgradeViewModel::WriteLevelAndCost() {
    const Ref<Buildable> station = _spot ? _spot->Buildable() : nullptr;
    if (!station)
        return;
    if (_upgradeLevelText)
        Visuals::SetText(*_upgradeLevelText, fmt::format("Lv {}", station->UpgradeLevel() + 1));
    if (_costText)
        Visuals::SetText(*_costText, station->UpgradeLevel() >= station->MaxUpgradeLevel()
                                         ? std::string("MAX")
                                         : fmt::format("${}", station->GetUpgradeCost()));
}

// Exactly one of the three conditions holds, so the buttons exclude each other. A missing station
// counts as maxed, and a missing currency service as too little cash. Cash equal to the cost is
// enough: at a cost of 100, 100 shows the upgrade and 99 the note.
void UpgradeViewModel::ShowCorrectButton() {
    const Ref<Buildable> station = _spot ? _spot->Buildable() : nullptr;
    const Ref<CurrencyService> currency = Service<CurrencyService>::Get();
    const bool maxed = !station || station->UpgradeLevel() >= station->MaxUpgradeLevel();
    const bool poor = !maxed && (!currency || currency->SoftCurrency() < station->GetUpgradeCost());
    if (_upgradeMaxedButton)
        _upgradeMaxedButton->SetActive(maxed);
    if (_notEnoughCashButton)
        _notEnoughCashButton->SetActive(poor);
    if (_upgradeButton)
        _upgradeButton->SetActive(!maxed && !poor);
}

void UpgradeViewModel::OnUpgradePressed() {
    const Ref<Buildable> station = _spot ? _spot->Buildable() : nullptr;
    const Ref<CurrencyService> currency = Service<CurrencyService>::Get();
    // A second press before the button hides must not buy a level on credit.
    if (!station || !currency || station->UpgradeLevel() >= station->MaxUpgradeLevel() ||
        currency->SoftCurrency() < station->GetUpgradeCost())
        return;
    // Paid before the upgrade, while the station still quotes the price that was shown and
    // checked; the cost is read anew for the next level afterwards.
    currency->SpendCash(station->GetUpgradeCost());
    station->Upgrade();
    WriteLevelAndCost();
    if (_upgradeLevelText)
        ScreenAnimations::Punch(*_upgradeLevelText, 0.2f, 1, 3);
    // Hidden until the routine runs, which leaves time for the effects and holds back a rapid
    // second press.
    if (_upgradeButton)
        _upgradeButton->SetActive(false);
    for (const Ref<SceneObject>& effect : {_upgradeButtonVFX, _levelUpgradeVFX})
        if (effect)
            Visuals::PlayEffect(*effect);
    GameHooks::Track(&Analytics::AnalyticsService::TrackUpgradedBuildable, *station);
    GameHooks::PlaySound("Upgrade");
    StartRoutine(ShowButtonLaterRoutine());
}

Routine UpgradeViewModel::ShowButtonLaterRoutine() {
    co_await WaitSeconds(1);
    // The screen may have been closed during the wait. If it was reopened for another spot, the
    // choice is made for that one, because the spot is read when the wait is over.
    if (_shown)
        ShowCorrectButton();
}

// Clears the flag before anything else, so a repeated call returns early and the spot hears of the
// exit once per showing, even if its handler calls Hide again.
void UpgradeViewModel::Hide() {
    if (!std::exchange(_shown, false))
        return;
    if (_screen)
        _screen->SetActive(false);
    if (const Ref<UpgradeSpot> spot = _spot)
        spot->PlayerExitedUpgradeMode();
}

} // namespace Vorlan
