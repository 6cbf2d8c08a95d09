#include "game/store/screens/HideUnderScreens.h"

#include "game/core/Service.h"
#include "game/store/screens/InGameViewModel.h"
#include "game/ui/UIService.h"
#include "game/ui/ViewStack.h"

#include "engine/ui/CanvasGroup.h"

namespace Vorlan {

VORLAN_COMPONENT(HideUnderScreens);

namespace {

bool ScreenOverTheGame() {
    const Ref<UIService> ui = Service<UIService>::Get();
    if (!ui || !ui->ViewStack())
        return false;
    // The shared message popup lies over the game without being one of the stack's screens.
    if (ui->IsMessageShowing())
        return true;
    for (const Ref<ViewModel>& screen : ui->ViewStack()->ViewModels())
        if (screen && screen->Object().IsActive() && !dynamic_cast<InGameViewModel*>(screen.Get()))
            return true;
    return false;
}

} // namespace

void HideUnderScreens::LateUpdate() {
    if (const Ref<CanvasGroup> group = Object().Get<CanvasGroup>())
        group->SetAlpha(ScreenOverTheGame() ? 0 : 1);
}

} // namespace Vorlan
