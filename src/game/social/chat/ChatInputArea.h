#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/InputField.h"

namespace Vorlan {
class Button;
}

namespace Vorlan::Social {

class ChatScroller;
class EmotesSelectPanel;

/// The bar under a chat: a field for the message and the button that sends it. On a phone the
/// field stays hidden behind the on-screen keyboard's own line; here the field is that line.
/// The emote panel and the battle button are there for when those features are switched on.
class ChatInputArea : public Component {
public:
    void Describe(Fields& fields) override;

    /// Sends to `channelID`; the field takes no more than a message may hold. Hides every button.
    void Init(std::string channelID, ChatScroller* chatScroller);
    /// Only when the title data allows text messages; a chat without it is read-only.
    void ShowMessageButton(Callback<> onPressed = {}, Callback<> onSent = {});
    void ShowEmoteButton(Callback<> onPressed = {});
    void ShowBattleButton(Callback<> onPressed = {});

    /// Opens the keyboard and lifts the chat above it.
    void OnMessagePressed();
    void OnEmotePressed();
    void OnBattlePressed() {}
    void OnDeselectInputField() { LowerKeyboard(); }
    void OnInputFieldComplete() { SendMessage(); }
    /// Sends the field's text unless it is empty, then lowers the keyboard.
    void SendMessage();
    void LowerKeyboard();

    InputField* HiddenInputField() const { return _hiddenInputField.Get(); }
    bool KeyboardRaised() const { return _keyboardRaised; }

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnTouchScreenKeyboardStatusChanged(InputField::KeyboardStatus status);
    Routine RaiseRoutine();

    Ref<InputField> _hiddenInputField;
    Ref<EmotesSelectPanel> _emotesSelectPanel;
    Ref<Button> _messageButton;
    Ref<Button> _emotesButton;
    Ref<Button> _battleButton;
    Callback<> _onMessagePressed, _onMessageSend, _onEmotesPressed, _onBattlePressed;
    std::string _channelID;
    Ref<ChatScroller> _chatScroller;
    bool _keyboardRaised = false;
};

/// The panel of emotes a player can send. It has none yet, and hides itself when it starts.
class EmotesSelectPanel : public Component {
public:
    void Show();
    void Hide();
    bool Showing() const;
    void OnEmotePressed() {}

private:
    void OnStart() override { Hide(); }
};

} // namespace Vorlan::Social
