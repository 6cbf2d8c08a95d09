#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"

namespace ClientServerShared {
struct TDFeatureState;
}

namespace Vorlan {

class Canvas;
class GenericPopup;
class MainTabMenu;
class CurrencyDisplay;
class CurrencyUI;
class IncentiveTextManager;
class ViewModel;
class ViewStack;

/// Which page of the main menu a tab opens.
enum class MainTabMenuType { Store, Play, Social, Equipment, Events, Settings };
/// The tabs of the social screen.
enum class SocialTabs { Clans, Friends };

/// Lives on the main canvas: holds the view stack with every screen, the shared HUD pieces, the
/// busy spinner, and the one popup that shows error and confirmation messages.
class UIService : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<::Vorlan::ViewStack> ViewStack() const { return _viewStack; }
    Ref<SceneObject> JoyStick() const { return _joystick; }
    Ref<::Vorlan::Canvas> Canvas() const { return _canvas; }
    /// The canvas object's scale.
    float UIScale() const;

    // Pieces that other features make. Each accessor's caller includes its type's header.
    template <class T = ::Vorlan::MainTabMenu> Ref<T> MainTabMenu() const {
        return Find<T>(_mainTabMenu);
    }
    template <class T = ::Vorlan::CurrencyDisplay> Ref<T> CurrencyDisplay() const {
        return Find<T>(_currencyDisplay);
    }
    template <class T = ::Vorlan::IncentiveTextManager> Ref<T> IncentiveTextManager() const {
        return Find<T>(_incentiveTextManager);
    }
    template <class T = ::Vorlan::CurrencyUI> Ref<T> SoftCurrencyUI() const {
        return Find<T>(_softCurrencyUI);
    }
    template <class T = ::Vorlan::CurrencyUI> Ref<T> HardCurrencyUI() const {
        return Find<T>(_hardCurrencyUI);
    }
    Ref<SceneObject> MainTabMenuObject() const { return _mainTabMenu; }
    Ref<SceneObject> CurrencyDisplayObject() const { return _currencyDisplay; }
    /// The currency bar of the map that is loaded, which registers itself.
    void SetCurrencyDisplay(SceneObject* display) { _currencyDisplay = display; }

    void ShowSpinner();
    void HideSpinner();
    bool IsSpinnerShowing() const;
    /// Whether the shared error or confirmation message is up.
    bool IsMessageShowing() const;

    /// The shared popup with a title, a text and an OK button that closes it.
    void ShowErrorPopup(std::string_view titleText, std::string_view bodyText);
    /// As the error popup; OK also calls `closedPopup`, the close button does not.
    void ShowConfirmationPopup(std::string_view titleText, std::string_view bodyText,
                               Callback<> closedPopup = {});

    /// The title data's state of the feature behind a tab; null for an unknown tab.
    const ClientServerShared::TDFeatureState*
    GetFeatureStateForMenuType(MainTabMenuType menuType) const;
    /// The screen behind a tab, or null.
    ViewModel* GetViewModelFromType(MainTabMenuType menuType) const;
    ViewModel* GetViewModelFromSocialType(SocialTabs tab) const;

private:
    void OnCreate() override;
    void OnDestroy() override;

    /// The shared popup with one message and an OK button that closes it and calls `closedPopup`.
    void ShowMessage(std::string_view titleText, std::string_view bodyText, Callback<> closedPopup,
                     std::string_view sound);
    template <class T> static Ref<T> Find(const Ref<SceneObject>& object) {
        return object ? object->Get<T>() : nullptr;
    }

    Ref<::Vorlan::ViewStack> _viewStack;
    Ref<SceneObject> _mainTabMenu;
    Ref<SceneObject> _joystick;
    Ref<GenericPopup> _genericPopup;
    Ref<SceneObject> _currencyDisplay;
    Ref<SceneObject> _incentiveTextManager;
    Ref<SceneObject> _spinnerHolder;
    Ref<SceneObject> _softCurrencyUI;
    Ref<SceneObject> _hardCurrencyUI;
    Ref<::Vorlan::Canvas> _canvas;
};

} // namespace Vorlan
