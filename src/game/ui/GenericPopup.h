#pragma once

#include "game/ui/Popup.h"

namespace Vorlan {

class Button;
class Text;

/// The one popup that shows messages: a title, a text, and up to three buttons that each call
/// what they were given and close it. A new message replaces the one showing.
class GenericPopup : public Popup {
public:
    void Describe(Fields& fields) override;

    /// Both texts to "None", no OK or Cancel button, no callbacks.
    void Reset();
    void SetText(std::string_view headerText, std::string_view bodyText);
    /// Also closes a message that is showing, so that the next one springs in anew.
    void ShowCloseButton(Callback<> callback);
    void ShowOKButton(std::string_view text, Callback<> callback);
    void ShowCancelButton(Callback<> callback);

    void OnClosePressed();
    void OnCancelPressed();
    void OnOKPressed();

private:
    void OnCreate() override;
    void Pressed(Callback<>& callback, std::string_view sound);

    Ref<Text> _textHeader;
    Ref<Text> _textBody;
    Ref<Button> _closeButton;
    Ref<Button> _buttonOK;
    Ref<Button> _buttonCancel;
    Callback<> _closeCallback;
    Callback<> _cancelCallback;
    Callback<> _okCallback;
};

} // namespace Vorlan
