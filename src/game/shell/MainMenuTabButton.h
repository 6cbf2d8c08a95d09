#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "game/ui/UIService.h"
#include "shared/VorlanTitleData.h"

namespace Vorlan {

class CanvasGroup;
class Greyscale;
class Image;
class LayoutElement;
class RectTransform;
class Text;
class ViewModel;

/// One tab of the main menu's bar. Its look follows the feature state that title data gives its
/// tab: live tabs open their page, the others show a lock, a "coming soon" tag or a grey icon and
/// only shake when pressed.
class MainMenuTabButton : public Component {
public:
    enum class Mode { IconOnly, ShowText };

    void Describe(Fields& fields) override;

    void Init(Callback<MainMenuTabButton&> onPressed, ViewModel* viewModel,
              const ClientServerShared::TDFeatureState& featureState, Mode mode);
    /// Raises or lowers the tab; does nothing when it already is so.
    void SetActiveTab(bool active);
    /// Bound to the button.
    void OnPressed();

    MainTabMenuType MenuType() const { return _menuType; }
    bool ShowBackground() const { return _showBackground; }
    const ClientServerShared::TDFeatureState& FeatureState() const { return _featureState; }
    ViewModel* MenuViewModel() const { return _menuViewModel.Get(); }
    bool ActiveTab() const { return _activeTab; }
    RectTransform* GetRectTransform() const { return _rectTransform.Get(); }

private:
    using State = ClientServerShared::TDFeatureState::FeatureState;

    void PlaceIcon(Vector2 position, float seconds);

    MainTabMenuType _menuType = MainTabMenuType::Play;
    float _selectedYMovement = 15;
    bool _showBackground = true;
    Ref<SceneObject> _lockedIcon;
    Ref<RectTransform> _container;
    Ref<RectTransform> _icon;
    Ref<Image> _highlightImage;
    Ref<Text> _text;
    Ref<SceneObject> _comingSoonText;
    Ref<Greyscale> _greyscaleEffect;
    Ref<CanvasGroup> _canvasGroup;

    ClientServerShared::TDFeatureState _featureState;
    Ref<ViewModel> _menuViewModel;
    bool _activeTab = false;
    Ref<RectTransform> _rectTransform;
    Ref<LayoutElement> _layoutElement;
    Mode _mode = Mode::ShowText;
    Callback<MainMenuTabButton&> _onPressedCallback;
};

} // namespace Vorlan
