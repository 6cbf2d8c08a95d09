/*
 * Opens and closes a modal panel with tweens, using `_showing` to ignore a second show or hide.
 * The flag flips at the start of each transition, so a popup that is still fading out already
 * counts as closed.
 */
#include "game/ui/Popup.h"

#include "engine/audio/AudioSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"

namespace Vorlan {

void Popup::Describe(Fields& fields) {
    fields("holder", _holder);
    fields("scrimCanvasGroup", _scrimCanvasGroup);
}

// A popup that was shown before its start ran must stay up, hence the `_showing` test.
void Popup::OnStart() {
    if (_showing || !_holder || !_holder->IsActive())
        return;
    _holder->SetActive(false);
    if (_scrimCanvasGroup)
        _scrimCanvasGroup->Object().SetActive(false);
}

void Popup::ShowPopup() {
    // Comes before the check because `ViewStack::HideAll` deactivates the object but leaves
    // `_showing` set; a repeated call then brings the popup back without the spring.
    ViewModel::Show();
    if (_showing)
        return;
    _showing = true;
    if (_holder) {
        _holder->SetActive(true);
        Tween::KillAll(*_holder);
        _holder->SetLocalScale(0.965f);
        Tween::Scale(*_holder, 1, 1).SetEase(Ease::OutElastic);
    }
    if (_scrimCanvasGroup) {
        _scrimCanvasGroup->Object().SetActive(true);
        _scrimCanvasGroup->SetAlpha(0);
        // A hide that is still fading out must not deactivate the popup afterwards.
        Tween::KillAll(*_scrimCanvasGroup);
        UITween::Fade(*_scrimCanvasGroup, 1, 0.2f);
    }
}

void Popup::HidePopup() {
    if (!_showing)
        return;
    _showing = false;
    if (_holder)
        _holder->SetActive(false);
    if (!_scrimCanvasGroup)
        return;
    Audio::Play("GenericClose");
    // Fades from full even when the fade in was cut short.
    _scrimCanvasGroup->SetAlpha(1);
    Tween::KillAll(*_scrimCanvasGroup);
    // The object stays active until the fade ends, since deactivating it at once would cut the
    // fade off.
    UITween::Fade(*_scrimCanvasGroup, 0, 0.1f).OnComplete({this, [this] {
                                                               ViewModel::Hide();
                                                               if (_scrimCanvasGroup)
                                                                   _scrimCanvasGroup->Object()
                                                                       .SetActive(false);
                                                           }});
}

} // namespace Vorlan
