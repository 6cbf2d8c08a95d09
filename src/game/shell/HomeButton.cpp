#include "game/shell/HomeButton.h"

#include "game/core/Service.h"
#include "game/shell/MainTabMenu.h"
#include "game/store/screens/HireViewModel.h"
#include "game/store/screens/UpgradeViewModel.h"
#include "game/ui/UIService.h"
#include "game/ui/ViewModel.h"

namespace Vorlan {

VORLAN_COMPONENT(HomeButton);

void HomeButton::Describe(Fields& fields) {
    fields.Operation("OnPressed", this, &HomeButton::OnPressed);
}

void HomeButton::OnPressed() {
    const Ref<UIService> ui = Service<UIService>::Get();
    const Ref<MainTabMenu> menu = ui ? ui->MainTabMenu() : nullptr;
    if (!menu)
        return;
    // A station's or the hiring desk's screen closes first: left open it would stay over the
    // menu, and the player would come back held still.
    if (const Ref<UpgradeViewModel> upgrade = Service<UpgradeViewModel>::Get())
        upgrade->Hide();
    if (const Ref<HireViewModel> hire = Service<HireViewModel>::Get())
        hire->Hide();
    menu->Show();
    if (!menu->Initiated())
        menu->Init();
    if (MainMenuTabButton* tab = menu->ActiveTab())
        if (ViewModel* screen = tab->MenuViewModel())
            screen->Show();
    if (const Ref<ViewModel> screen = Object().GetInParents<ViewModel>())
        screen->Hide();
}

} // namespace Vorlan
