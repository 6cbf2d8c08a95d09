#pragma once

#include "game/ui/ViewModel.h"

namespace Vorlan {

class CanvasGroup;

/// The base of a modal screen: a panel that springs in over a dimming scrim. Its animated
/// `ShowPopup` and `HidePopup` stand beside the screen base's plain `Show` and `Hide`, which only
/// activate and deactivate the object, as the view stack does for every screen at once.
class Popup : public ViewModel {
public:
    void Describe(Fields& fields) override;

    bool Showing() const { return _showing; }
    virtual void ShowPopup();
    virtual void HidePopup();

protected:
    void OnStart() override;

    Ref<SceneObject> _holder;
    /// Optional.
    Ref<CanvasGroup> _scrimCanvasGroup;
    bool _showing = false;
};

} // namespace Vorlan
