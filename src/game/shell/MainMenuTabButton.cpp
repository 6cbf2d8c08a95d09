/*
 * Draws one tab of the menu bar and answers its presses. Init must come first: it stores the
 * callback, the page and the feature state, and dresses the tab for that state. OnPressed then
 * goes by the same state, and for a live tab it only calls the callback, without raising the tab
 * itself. Raising and lowering is left to SetActiveTab, which animates the container, width, icon,
 * label and highlight between two fixed poses.
 */
#include "game/shell/MainMenuTabButton.h"

#include "engine/scene/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/ui/ViewModel.h"

namespace Vorlan {

VORLAN_COMPONENT(MainMenuTabButton);

namespace {

constexpr Vector2 cIconWithText{0, 56};
constexpr Vector2 cIconAlone{0, 20};

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

// Switches the whole object that the component sits on. A Ref<SceneObject> fits this overload as
// well, but the plain function above wins, as a non-template does on an equal match.
template <class T> void SetActive(const Ref<T>& component, bool active) {
    if (component)
        component->Object().SetActive(active);
}

void Shake(const Ref<RectTransform>& rect) {
    if (rect)
        UITween::ShakeAnchor(*rect, 5, 0.75f, 10, 90);
}

} // namespace

void MainMenuTabButton::Describe(Fields& fields) {
    fields("menuType", _menuType);
    fields("selectedYMovement", _selectedYMovement);
    fields("showBackground", _showBackground);
    fields("lockedIcon", _lockedIcon);
    fields("container", _container);
    fields("icon", _icon);
    fields("highlightImage", _highlightImage);
    fields("text", _text);
    fields("comingSoonText", _comingSoonText);
    fields("greyscaleEffect", _greyscaleEffect);
    fields("canvasGroup", _canvasGroup);
    fields.Operation("OnPressed", this, &MainMenuTabButton::OnPressed);
}

void MainMenuTabButton::Init(Callback<MainMenuTabButton&> onPressed, ViewModel* viewModel,
                             const ClientServerShared::TDFeatureState& featureState, Mode mode) {
    _onPressedCallback = std::move(onPressed);
    _menuViewModel = viewModel;
    // Kept as a copy, so a later change in title data shows only after another Init.
    _featureState = featureState;
    _rectTransform = Get<RectTransform>();
    _layoutElement = Get<LayoutElement>();
    _mode = mode;

    // These parts go back to their plain look first, because the switch below touches only what
    // its own state needs. Without this, a tab that was locked at an earlier Init would keep its
    // lock when it goes live.
    SetActive(_icon, true);
    SetActive(_lockedIcon, false);
    if (_greyscaleEffect)
        _greyscaleEffect->SetAmount(0);
    SetActive(_comingSoonText, false);
    if (_canvasGroup)
        _canvasGroup->SetAlpha(1);

    switch (_featureState.State) {
    case State::Live:
    // Looks just like a live tab, yet OnPressed does nothing for it.
    case State::NotImplimented: break;
    case State::UnlocksAtLevel:
        // The player's level is not compared with the unlock level: the tab stays locked.
        SetActive(_icon, false);
        SetActive(_lockedIcon, true);
        if (_text)
            if (const Ref<LocalizedText> label = _text->Get<LocalizedText>())
                label->SetTerm("locked");
        break;
    case State::ComingSoon:
        if (_canvasGroup)
            _canvasGroup->SetAlpha(0.6f);
        SetActive(_comingSoonText, true);
        break;
    case State::Disabled:
        if (_greyscaleEffect)
            _greyscaleEffect->SetAmount(1);
        if (_canvasGroup)
            _canvasGroup->SetAlpha(0.6f);
        break;
    }

    // The highlight is switched on but fully transparent, so that SetActiveTab can show and hide
    // it by fading its alpha alone.
    if (_highlightImage) {
        _highlightImage->Object().SetActive(true);
        _highlightImage->SetColor(_highlightImage->GetColor().WithAlpha(0));
    }
    SetActive(_text, _mode == Mode::ShowText);
    if (_icon)
        _icon->SetAnchoredPosition(_mode == Mode::ShowText ? cIconWithText : cIconAlone);
}

void MainMenuTabButton::PlaceIcon(Vector2 position, float seconds) {
    if (_icon)
        UITween::AnchorMove(*_icon, position, seconds);
}

void MainMenuTabButton::SetActiveTab(bool active) {
    // Tabs start lowered, so a first call with false does nothing, and a repeated call does not
    // restart the animation.
    if (_activeTab == active)
        return;
    _activeTab = active;
    // A tab may be lowered while it is still rising. The old move is stopped first, or both would
    // pull the container towards different heights.
    if (_container)
        Tween::KillAll(*_container);
    if (active) {
        if (_container)
            UITween::AnchorMoveY(*_container, _selectedYMovement, 0.35f).SetEase(Ease::OutBack);
        // The tab asks for a width of at least 80 while it is active and gives that claim up again
        // when it is lowered.
        if (_layoutElement)
            UITween::MinSize(*_layoutElement, {80, 0}, 0.35f).SetEase(Ease::OutQuad);
        // The label shows on the active tab in both modes. In IconOnly mode the icon has to move
        // up to make room for it; in ShowText mode Init has already placed it there.
        SetActive(_text, true);
        if (_mode == Mode::IconOnly)
            PlaceIcon(cIconWithText, 0.35f);
        if (_highlightImage)
            UITween::Fade(*_highlightImage, 1, 0.35f);
    } else {
        if (_container)
            UITween::AnchorMoveY(*_container, 0, 0.25f).SetEase(Ease::InBack);
        if (_layoutElement)
            UITween::MinSize(*_layoutElement, {0, 0}, 0.35f).SetEase(Ease::InQuad);
        // A ShowText tab keeps its label and icon position when lowered, so only IconOnly has
        // something to undo.
        if (_mode == Mode::IconOnly) {
            SetActive(_text, false);
            PlaceIcon(cIconAlone, 0.35f);
        }
        if (_highlightImage)
            UITween::Fade(*_highlightImage, 0, 0.35f);
    }
}

void MainMenuTabButton::OnPressed() {
    switch (_featureState.State) {
    case State::UnlocksAtLevel:
        // Init hid the icon for this state, so the lock is what shakes. The two states below still
        // show their icon.
        if (_lockedIcon)
            Shake(_lockedIcon->Get<RectTransform>());
        break;
    case State::ComingSoon:
    case State::Disabled: Shake(_icon); break;
    case State::Live: _onPressedCallback(*this); break;
    case State::NotImplimented: break;
    }
}

} // namespace Vorlan
