/*
 * Keeps one tab's look and its reaction to presses. Init stores the callback and sub-screen that
 * the tab bar supplies, and the two state setters change the look and the flags that OnPressed
 * checks. A press shows or hides no sub-screen here: the button passes itself to the callback, and
 * SocialTabMenu answers by calling SetActiveState on it.
 */
#include "game/social/hub/SocialTabButton.h"

#include "game/core/Service.h"
#include "game/social/friends/FriendsTabViewModel.h"
#include "game/ui/ViewModel.h"
#include "game/ui/ViewStack.h"
#include "game/ui/toasts/NotificationService.h"

#include "engine/audio/AudioSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"

namespace Vorlan {

VORLAN_COMPONENT(SocialTabButton);

void SocialTabButton::Describe(Fields& fields) {
    fields("menuType", _menuType);
    fields("viewmodels", _viewmodels);
    fields("selectedColor", _selectedColor);
    fields("unselectedColor", _unselectedColor);
    fields("greyscaleEffect", _greyscaleEffect);
    fields("buttonImage", _buttonImage);
    fields("canvasGroup", _canvasGroup);
    fields.Operation("OnPressed", this, &SocialTabButton::OnPressed);
}

// Leaves the tab unselected, so the tab bar has to call SetActiveState(true) afterwards on the one
// it shows. The sub-screen may be null.
void SocialTabButton::Init(OnPressedCallback onPressed, ViewModel* viewModel, bool disabled) {
    _onPressedCallback = std::move(onPressed);
    _menuViewModel = viewModel;
    SetDisabledState(disabled);
    SetActiveState(false);
}

void SocialTabButton::SetDisabledState(bool disabled) {
    _disabled = disabled;
    if (_greyscaleEffect)
        _greyscaleEffect->SetEnabled(disabled);
}

void SocialTabButton::SetActiveState(bool active) {
    _activeTab = active;
    if (_buttonImage)
        _buttonImage->SetColor(active ? _selectedColor : _unselectedColor);
    if (_canvasGroup)
        _canvasGroup->SetAlpha(active ? 1 : 0.6f);
}

void SocialTabButton::HideViewModels() {
    for (const Ref<ViewModel>& screen : _viewmodels)
        if (screen)
            screen->Hide();
}

void SocialTabButton::OnPressed() {
    // A locked tab answers with a toast only; neither the callback nor the click sound runs.
    if (_disabled) {
        if (const Ref<NotificationService> toasts = Service<NotificationService>::Get())
            toasts->ShowFeedbackNotification("Temporarily disabled");
        return;
    }
    // Pressing the tab that already shows does nothing, and before Init there is no callback to
    // run.
    if (!_onPressedCallback || _activeTab)
        return;
    _onPressedCallback(*this);
    // Coming back to Friends should find the list, not a chat left open.
    if (const Ref<UIService> ui = Service<UIService>::Get())
        if (const Ref<ViewStack> stack = ui->ViewStack();
            stack && stack->HasViewModel<FriendsTabViewModel>())
            stack->GetViewModel<FriendsTabViewModel>().CloseFriendChat();
    Audio::Play("GenericClick");
}

} // namespace Vorlan
