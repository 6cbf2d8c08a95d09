/*
 * Declares a tab that owns its look and its locked and active flags, while the tab bar decides
 * which tab is active. The look comes from scene fields; the callback and sub-screen arrive
 * through Init.
 */
#pragma once

#include "game/ui/UIService.h"

#include "engine/base/Callback.h"
#include "engine/base/Color.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Vorlan {

class CanvasGroup;
class Greyscale;
class Image;
class RectTransform;
class ViewModel;

/// One tab of the social screen's small tab bar: blue while its sub-screen shows, greyed out
/// while it is locked.
class SocialTabButton : public Component {
public:
    using OnPressedCallback = Callback<SocialTabButton&>;

    void Describe(Fields& fields) override;

    void Init(OnPressedCallback onPressed, ViewModel* viewModel, bool disabled);
    void SetDisabledState(bool disabled);
    void SetActiveState(bool active);
    void HideViewModels();
    void OnPressed();

    SocialTabs MenuType() const { return _menuType; }
    ViewModel* MenuViewModel() const { return _menuViewModel.Get(); }
    bool ActiveTab() const { return _activeTab; }
    bool Locked() const { return _disabled; }

private:
    SocialTabs _menuType = SocialTabs::Clans;
    // Screens set in the scene for HideViewModels; Init does not touch them.
    std::vector<Ref<ViewModel>> _viewmodels;
    Color _selectedColor{0.36f, 0.5f, 0.87f};
    Color _unselectedColor = Color::White;
    Ref<Greyscale> _greyscaleEffect;
    Ref<Image> _buttonImage;
    // The sub-screen given to Init; null when the tab has none to show.
    Ref<ViewModel> _menuViewModel;
    // Set through SetActiveState; while true, OnPressed ignores the tab.
    bool _activeTab = false;
    bool _disabled = false;
    Ref<CanvasGroup> _canvasGroup;
    OnPressedCallback _onPressedCallback;
};

} // namespace Vorlan
