/*
 * Runs two kinds of dropdown, each of which shows or hides a container when pressed and starts a
 * routine that hides it at a later pointer release. The pooled kind is filled by its callers:
 * `Init` hides the buttons and resets the count, then each `ShowButton` takes the next slot, so a
 * new set of entries has to start with `Init`. Both kinds also hide the container when they are
 * disabled.
 */
#include "game/ui/widgets/Dropdowns.h"

#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Vorlan {

VORLAN_COMPONENT(UIButton);
VORLAN_COMPONENT(UIDropdownButton);
VORLAN_COMPONENT(DropdownButton);

namespace {

void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

// A null object counts as hidden, so without a container `IsOpen` is false and a press takes the
// opening branch.
bool IsShown(const Ref<SceneObject>& object) { return object && object->IsActiveSelf(); }

} // namespace

void UIButton::Describe(Fields& fields) {
    fields("buttonText", _buttonText);
    fields("button", _button);
    fields("image", _image);
    fields("shadow", _shadow);
    fields("outline", _outline);
}

void UIDropdownButton::Describe(Fields& fields) {
    fields("dropdownContainer", _dropdownContainer);
    fields("dropdownButtons", _dropdownButtons);
    fields.Operation("OnPressed", this, &UIDropdownButton::OnPressed);
}

void UIDropdownButton::Init() {
    // Labels and click handlers stay on the hidden buttons until `ShowButton` replaces them.
    _buttonsUsed = 0;
    for (const Ref<UIButton>& button : _dropdownButtons)
        if (button)
            button->Object().SetActive(false);
}

void UIDropdownButton::ShowButton(std::string_view buttonText, UIButton::Color,
                                  Callback<> onPressed) {
    // The cast keeps the sum signed: an empty pool gives 0 > -1 and is refused, where an unsigned
    // size would wrap. With three buttons, the fourth call tests 3 > 2.
    if (_buttonsUsed > int(_dropdownButtons.size()) - 1) {
        Log::Error("Can not create dropdown button '{}' as the dropdown only has '{}' buttons "
                   "avalible for use",
                   buttonText, _dropdownButtons.size());
        return;
    }
    const Ref<UIButton> entry = _dropdownButtons[size_t(_buttonsUsed)];
    // Counted before the null test, so an empty slot loses its entry but the next call moves on to
    // the following slot.
    ++_buttonsUsed;
    if (!entry)
        return;
    if (const Ref<Text> label = entry->ButtonText())
        label->SetText(std::string(buttonText));
    if (const Ref<Button> button = entry->GetButton()) {
        // Pool buttons are reused, so the handler of an earlier entry must go first, or one click
        // would run both.
        button->OnClick.Clear();
        if (onPressed)
            button->OnClick.Subscribe(std::move(onPressed));
    }
    entry->Object().SetActive(true);
}

bool UIDropdownButton::IsOpen() const { return IsShown(_dropdownContainer); }

void UIDropdownButton::OnPressed() {
    if (IsOpen()) {
        SetShown(_dropdownContainer, false);
        _watcher.Stop();
        Audio::Play("GenericClick");
        return;
    }
    SetShown(_dropdownContainer, true);
    if (_dropdownContainer) {
        // Puts the scale back to 1, so that a size left by an earlier punch is not where this one
        // starts.
        _dropdownContainer->SetLocalScale(1);
        Tween::PunchScale(*_dropdownContainer, Vector3::One * 0.05f, 0.5f, 6, 0.5f);
    }
    Audio::Play("GenericPopup");
    // A watcher left from an earlier opening could hide the menu at its own release, so it is
    // stopped before its handle is replaced.
    _watcher.Stop();
    _watcher = StartRoutine(CloseOnReleaseRoutine());
}

Routine UIDropdownButton::CloseOnReleaseRoutine() {
    // The press that opened the menu is still down: its own release must not close it.
    co_await WaitWhile([] { return Input::IsPointerHeld(); });
    co_await NextFrame();
    // The pointer's position is not tested, so a release over an entry closes the menu too.
    co_await WaitUntil([] { return Input::WasPointerReleased(); });
    SetShown(_dropdownContainer, false);
}

void UIDropdownButton::OnDisable() { SetShown(_dropdownContainer, false); }

void DropdownButton::Describe(Fields& fields) {
    fields("dropdownContainer", _dropdownContainer);
    fields.Operation("OnPressed", this, &DropdownButton::OnPressed);
}

void DropdownButton::OnPressed() {
    if (IsShown(_dropdownContainer)) {
        SetShown(_dropdownContainer, false);
        return;
    }
    SetShown(_dropdownContainer, true);
    StartRoutine(CloseRoutine());
}

Routine DropdownButton::CloseRoutine() {
    co_await EndOfFrame();
    co_await WaitUntil([] { return Input::WasPointerReleased(); });
    SetShown(_dropdownContainer, false);
}

void DropdownButton::OnDisable() { SetShown(_dropdownContainer, false); }

} // namespace Vorlan
