/*
 * Hands the HUD bar's object to the UI service on creation and withdraws it on destruction. At
 * start it switches each counter by the economy flags, then shows the bar. Show and Hide touch
 * just the container, so the counters keep their own state between them.
 */
#include "game/store/currency/CurrencyDisplay.h"

#include "game/core/Service.h"
#include "game/core/titledata/TitleDataService.h"
#include "game/store/currency/CurrencyUI.h"
#include "game/ui/UIService.h"
#include "shared/VorlanTitleData.h"

namespace Vorlan {

VORLAN_COMPONENT(CurrencyDisplay);

void CurrencyDisplay::Describe(Fields& fields) {
    fields("container", _container);
    fields("currencyUISoft", _currencyUISoft);
    fields("currencyUIHard", _currencyUIHard);
}

void CurrencyDisplay::OnCreate() {
    // The bar comes with the map's HUD; the UI service, which the game flow asks for it, is
    // older than any map.
    if (const Ref<UIService> ui = Service<UIService>::Get())
        ui->SetCurrencyDisplay(&Object());
}

void CurrencyDisplay::OnDestroy() {
    // The bar withdraws only if it is still the registered one; otherwise destroying an old bar
    // after a new one has registered would clear the new one.
    if (const Ref<UIService> ui = Service<UIService>::Get();
        ui && ui->CurrencyDisplayObject() == &Object())
        ui->SetCurrencyDisplay(nullptr);
}

void CurrencyDisplay::OnStart() {
    // The flags are read once, here, so title data that changes later does not switch the
    // counters.
    const ClientServerShared::VTDEconomyFeatures& economy =
        TitleDataService::CurrentTitleData().Features.EconomyFeatures;
    if (_currencyUISoft)
        _currencyUISoft->Object().SetActive(economy.HasSoftCurrency);
    if (_currencyUIHard)
        _currencyUIHard->Object().SetActive(economy.HasHardCurrency);
    Show();
}

void CurrencyDisplay::Show() {
    if (_container)
        _container->SetActive(true);
}

void CurrencyDisplay::Hide() {
    if (_container)
        _container->SetActive(false);
}

} // namespace Vorlan
