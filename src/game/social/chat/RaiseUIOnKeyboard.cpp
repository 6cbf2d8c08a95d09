/*
 * Works out how far a view must rise to clear the on-screen keyboard, and moves it there. The
 * raise is an offset from the resting position, not from where the view is now, so repeated calls
 * do not add up and a height of 0 brings it back.
 */
#include "game/social/chat/RaiseUIOnKeyboard.h"

#include "game/core/Common.h"
#include "game/core/Service.h"
#include "game/ui/UIService.h"

#include "engine/scene/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"

#include <algorithm>

namespace Vorlan::Social {

VORLAN_COMPONENT(RaiseUIOnKeyboard);

float KeyboardRaise(float keyboard, float moved, float viewBottom, float lowestBottom, float inset,
                    float topMargin) {
    if (keyboard <= 0)
        return 0;
    // Subtracting moved gives the bottoms at rest. With keyboard 600, view bottom 100, lowest row
    // at 300, no inset and topMargin 25, the cap is 525 and the raise 325; with the row at -400 it
    // is held to 525. The max keeps the cap from falling below 0, which std::clamp needs.
    const float most = std::max(0.0f, keyboard - (viewBottom - moved) - inset + topMargin);
    return std::clamp(keyboard - (lowestBottom - moved) + 25, 0.0f, most);
}

void MoveForKeyboard(RectTransform& view, Vector2 initialPosition, float raise) {
    // A move still under way would otherwise pull against the new one.
    Tween::KillAll(view);
    UITween::AnchorMove(view, {0, initialPosition.y + raise}, 0.25f).SetEase(Ease::OutQuad);
}

float KeyboardHeight() {
    const Ref<UIService> ui = Service<UIService>::Get();
    const Ref<Canvas> canvas = ui ? ui->Canvas() : nullptr;
    const Ref<RectTransform> rect = canvas ? canvas->Get<RectTransform>() : nullptr;
    return rect ? rect->Height() * MobileUtilities::GetKeyboardHeightRatio(true) : 0;
}

void RaiseUIOnKeyboard::Describe(Fields& fields) {
    fields("container", _container);
    fields.Operation("RaiseKeyboard", this, &RaiseUIOnKeyboard::RaiseKeyboard);
    fields.Operation("LowerKeyboard", this, &RaiseUIOnKeyboard::LowerKeyboard);
}

void RaiseUIOnKeyboard::OnStart() {
    if (!_container)
        _container = Get<RectTransform>();
    if (_container)
        _initialAnchoredPosition = _container->AnchoredPosition();
}

void RaiseUIOnKeyboard::RaiseKeyboard() { StartRoutine(RaiseRoutine()); }

Routine RaiseUIOnKeyboard::RaiseRoutine() {
    co_await WaitSeconds(0.4f);
    AdjustChatPositionForKeyboard(KeyboardHeight());
}

void RaiseUIOnKeyboard::LowerKeyboard() { AdjustChatPositionForKeyboard(0); }

void RaiseUIOnKeyboard::AdjustChatPositionForKeyboard(float keyboardHeight) {
    if (!_container)
        return;
    // Both bottoms are the container's own, so with a resting bottom of 50 and a keyboard of 600
    // the cap of 550 wins over 575, and the container ends level with the keyboard's top.
    const float moved = _container->AnchoredPosition().y - _initialAnchoredPosition.y;
    const float bottom = _container->CanvasRect().min.y;
    MoveForKeyboard(*_container, _initialAnchoredPosition,
                    KeyboardRaise(keyboardHeight, moved, bottom, bottom, 0, 0));
}

} // namespace Vorlan::Social
