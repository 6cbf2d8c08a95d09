/*
 * Gives game code one registered place to reach the pieces of the main canvas, and drives the
 * spinner and the shared message popup. Error and confirmation messages both go through
 * `ShowMessage`, which refills the same popup and varies only in texts, callback and sound. Tab
 * lookups turn an enum value into a feature state from the title data, or into a screen that the
 * view stack finds by class name. References may be unset: spinner and message calls then do
 * nothing, and screen lookups give null.
 */
#include "game/ui/UIService.h"

#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Localization.h"
#include "game/core/Service.h"
#include "game/core/titledata/TitleDataService.h"
#include "game/ui/GenericPopup.h"
#include "game/ui/ViewStack.h"

namespace Vorlan {

VORLAN_COMPONENT(UIService);

void UIService::Describe(Fields& fields) {
    fields("viewStack", _viewStack);
    fields("mainTabMenu", _mainTabMenu);
    fields("joystick", _joystick);
    fields("genericPopup", _genericPopup);
    fields("currencyDisplay", _currencyDisplay);
    fields("incentiveTextManager", _incentiveTextManager);
    fields("spinnerHolder", _spinnerHolder);
    fields("softCurrencyUI", _softCurrencyUI);
    fields("hardCurrencyUI", _hardCurrencyUI);
}

void UIService::OnCreate() {
    Service<UIService>::Register(this);
    // Spelled in full because the accessor `Canvas()` hides the class name inside this class.
    _canvas = Get<::Vorlan::Canvas>();
    HideSpinner();
}

void UIService::OnDestroy() { Service<UIService>::Unregister(this, true); }

// Reads x alone, so it stands for the whole canvas only while the scale is uniform.
float UIService::UIScale() const { return Object().LocalScale().x; }

void UIService::ShowSpinner() {
    if (_spinnerHolder)
        _spinnerHolder->SetActive(true);
}

void UIService::HideSpinner() {
    if (_spinnerHolder)
        _spinnerHolder->SetActive(false);
}

bool UIService::IsSpinnerShowing() const {
    return _spinnerHolder && _spinnerHolder->IsActiveSelf();
}

// Turns false as soon as a hide begins, while the scrim is still fading.
bool UIService::IsMessageShowing() const { return _genericPopup && _genericPopup->Showing(); }

void UIService::ShowMessage(std::string_view titleText, std::string_view bodyText,
                            Callback<> closedPopup, std::string_view sound) {
    if (!_genericPopup)
        return;
    GenericPopup& popup = *_genericPopup;
    // Has to come before the setters, as it would wipe what they set.
    popup.Reset();
    popup.SetText(titleText, bodyText);
    // Takes down a message that is still up; otherwise `ShowPopup` below would find `_showing` set
    // and skip its animation.
    popup.ShowCloseButton({this, [] {}});
    // The button holds its own copy of `closedPopup`, since it is pressed after this call has
    // returned.
    popup.ShowOKButton(Localization::Translate("ok"), {this, [this, closedPopup] {
                                                           // Hides before calling back, so that a callback
                                                           // which shows another message does not have that one
                                                           // closed again.
                                                           if (_genericPopup)
                                                               _genericPopup->HidePopup();
                                                           closedPopup();
                                                       }});
    popup.ShowPopup();
    // Siblings raised since the last message would otherwise cover this one.
    popup.Object().SetAsLastSibling();
    Audio::Play(sound);
}

void UIService::ShowErrorPopup(std::string_view titleText, std::string_view bodyText) {
    ShowMessage(titleText, bodyText, {}, "GenericError");
}

void UIService::ShowConfirmationPopup(std::string_view titleText, std::string_view bodyText,
                                      Callback<> closedPopup) {
    ShowMessage(titleText, bodyText, std::move(closedPopup), "GenericSuccess");
}

// A value outside the enum matches no case and reaches the error and the null below. The result
// points at a member of the title data, so it is good only as long as that data lives.
const ClientServerShared::TDFeatureState*
UIService::GetFeatureStateForMenuType(MainTabMenuType menuType) const {
    const ClientServerShared::TDMajorFeatures& features =
        TitleDataService::CurrentTitleData().Features.MajorFeatures;
    switch (menuType) {
    case MainTabMenuType::Store: return &features.Store;
    case MainTabMenuType::Play: return &features.Play;
    case MainTabMenuType::Social: return &features.Social;
    case MainTabMenuType::Equipment: return &features.Equipment;
    case MainTabMenuType::Events: return &features.Events;
    case MainTabMenuType::Settings: return &features.Settings;
    }
    Log::Error("No type set up for MainTabMenu '{}', cant see if menu is disabled", int(menuType));
    return nullptr;
}

namespace {

// A missing stack gives null silently; a missing screen gives null after the error that
// `FindViewModel` logs.
ViewModel* ScreenNamed(const Ref<ViewStack>& stack, std::string_view typeName) {
    return stack ? stack->FindViewModel(typeName) : nullptr;
}

} // namespace

// The names are matched at run time, so renaming a screen class means changing its string here
// too; the compiler will not notice. The Play tab leads to the main menu screen.
ViewModel* UIService::GetViewModelFromType(MainTabMenuType menuType) const {
    switch (menuType) {
    case MainTabMenuType::Store: return ScreenNamed(_viewStack, "StoreViewModel");
    case MainTabMenuType::Play: return ScreenNamed(_viewStack, "MainMenuViewModel");
    case MainTabMenuType::Social: return ScreenNamed(_viewStack, "SocialViewModel");
    case MainTabMenuType::Equipment: return ScreenNamed(_viewStack, "EquipmentViewModel");
    case MainTabMenuType::Events: return ScreenNamed(_viewStack, "EventsViewModel");
    case MainTabMenuType::Settings: return ScreenNamed(_viewStack, "SettingsViewModel");
    }
    Log::Error("No type set up for MainTabMenu '{}'", int(menuType));
    return nullptr;
}

ViewModel* UIService::GetViewModelFromSocialType(SocialTabs tab) const {
    switch (tab) {
    case SocialTabs::Friends: return ScreenNamed(_viewStack, "FriendsTabViewModel");
    case SocialTabs::Clans: return ScreenNamed(_viewStack, "ClansTabViewModel");
    }
    Log::Error("No type set up for MainTabMenu '{}'", int(tab));
    return nullptr;
}

} // namespace Vorlan
