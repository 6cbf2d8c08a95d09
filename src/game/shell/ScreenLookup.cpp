/*
 * Finds screens on the view stack by class name and opens them, so that a menu need not include
 * the headers of the features it leads to.
 */
#include "game/shell/ScreenLookup.h"

#include "game/core/Service.h"
#include "game/ui/Popup.h"
#include "game/ui/UIService.h"
#include "game/ui/ViewStack.h"
#include "game/ui/toasts/NotificationService.h"

namespace Vorlan {

bool HasScreen(const Ref<UIService>& ui, std::string_view typeName) {
    if (!ui || !ui->ViewStack())
        return false;
    // The name is compared with the object's actual class, so the name of a base class finds
    // nothing.
    for (const Ref<ViewModel>& screen : ui->ViewStack()->ViewModels())
        if (screen && TypeName(typeid(*screen)) == typeName)
            return true;
    return false;
}

bool OpenScreen(const Ref<UIService>& ui, std::string_view typeName) {
    // This also covers a null service or view stack, which the next line uses unchecked.
    if (!HasScreen(ui, typeName))
        return false;
    ViewModel* screen = ui->ViewStack()->GetViewModelAndPushToTop(typeName);
    if (!screen)
        return false;
    if (auto* popup = dynamic_cast<Popup*>(screen))
        popup->ShowPopup();
    else
        screen->Show();
    return true;
}

void ShowOfflineToast(std::string_view text) {
    if (const Ref<NotificationService> toasts = Service<NotificationService>::Get())
        toasts->ShowFeedbackNotification(text);
}

} // namespace Vorlan
