/*
 * Fills a reusable message popup with a header, a body and optional OK, Cancel and Close buttons,
 * each with its own callback. A caller sets the text first and then adds the buttons it wants,
 * because SetText hides OK and Cancel. The three press handlers share Pressed, which closes the
 * popup, runs the callback and plays a sound.
 */
#include "game/ui/GenericPopup.h"

#include "engine/audio/AudioSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Vorlan {

VORLAN_COMPONENT(GenericPopup);

namespace {

void SetShown(const Ref<Button>& button, bool shown) {
    if (button)
        button->Object().SetActive(shown);
}

} // namespace

void GenericPopup::Describe(Fields& fields) {
    // The base class registers its own fields first; this class adds to them.
    Popup::Describe(fields);
    fields("textHeader", _textHeader);
    fields("textBody", _textBody);
    fields("closeButton", _closeButton);
    fields("buttonOK", _buttonOK);
    fields("buttonCancel", _buttonCancel);
    fields.Operation("OnClosePressed", this, &GenericPopup::OnClosePressed);
    fields.Operation("OnCancelPressed", this, &GenericPopup::OnCancelPressed);
    fields.Operation("OnOKPressed", this, &GenericPopup::OnOKPressed);
}

void GenericPopup::OnCreate() {
    if (_holder)
        _holder->SetActive(false);
}

// Puts placeholder texts in, hides OK and Cancel through SetText, and drops their callbacks so
// that those of an earlier message cannot run.
void GenericPopup::Reset() {
    SetText("None", "None");
    _okCallback = {};
    _cancelCallback = {};
}

// Must come before ShowOKButton and ShowCancelButton, since a later call would hide their buttons
// again. The callbacks stay as they are.
void GenericPopup::SetText(std::string_view headerText, std::string_view bodyText) {
    if (_textHeader)
        _textHeader->SetText(std::string(headerText));
    if (_textBody)
        _textBody->SetText(std::string(bodyText));
    SetShown(_buttonOK, false);
    SetShown(_buttonCancel, false);
}

void GenericPopup::ShowCloseButton(Callback<> callback) {
    SetShown(_closeButton, true);
    _closeCallback = std::move(callback);
    HidePopup();
}

// The caption goes to a text found among the button's children; a button without one keeps its
// look and still works.
void GenericPopup::ShowOKButton(std::string_view text, Callback<> callback) {
    if (_buttonOK)
        if (const Ref<Text> label = _buttonOK->Object().GetInChildren<Text>())
            label->SetText(std::string(text));
    SetShown(_buttonOK, true);
    _okCallback = std::move(callback);
}

void GenericPopup::ShowCancelButton(Callback<> callback) {
    SetShown(_buttonCancel, true);
    _cancelCallback = std::move(callback);
}

// Works on a copy, because the callback may set up the next message and so overwrite the very
// member it was called from. The sound comes last, after all that the callback does.
void GenericPopup::Pressed(Callback<>& callback, std::string_view sound) {
    // Closed first: a callback that shows the next message must not see it closed after it.
    const Callback<> pressed = callback;
    HidePopup();
    pressed();
    Audio::Play(sound);
}

void GenericPopup::OnClosePressed() { Pressed(_closeCallback, "GenericClose"); }
void GenericPopup::OnCancelPressed() { Pressed(_cancelCallback, "GenericCancel"); }
void GenericPopup::OnOKPressed() { Pressed(_okCallback, "GenericOK"); }

} // namespace Vorlan
