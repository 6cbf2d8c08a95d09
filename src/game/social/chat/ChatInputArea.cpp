/*
 * Runs the input row under a chat: `Init` binds it to a channel and hides all its controls, and
 * the `Show` methods then bring back those that the title data allows. Typing goes through a
 * hidden input field and the device's keyboard, and the text is published when the keyboard
 * reports that it is done. The chat is shifted up while the keyboard or the emotes panel covers
 * it, and `_keyboardRaised` ties that shift to the keyboard's state. `Init` must come before the
 * `Show` methods, as it would hide their buttons again.
 */
#include "game/social/chat/ChatInputArea.h"

#include "game/core/Service.h"
#include "game/core/player/ClientPlayerInfo.h"
#include "game/core/titledata/TitleDataService.h"
#include "game/social/chat/ChatScroller.h"
#include "game/social/chat/RaiseUIOnKeyboard.h"
#include "game/social/messaging/MessagingService.h"

#include "shared/SharedGameConsts.h"

#include "engine/audio/AudioSystem.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace Vorlan::Social {
namespace {

namespace Consts = ClientServerShared::SharedGameConsts;

// Looked up at each call and not kept, so each `Show` method goes by the title data current at
// that moment.
const ClientServerShared::VTDFeatures& Features() {
    return TitleDataService::CurrentTitleData().Features;
}

void SetShown(const Ref<Button>& button, bool shown) {
    if (button)
        button->Object().SetActive(shown);
}

} // namespace

VORLAN_COMPONENT(ChatInputArea);
VORLAN_COMPONENT(EmotesSelectPanel);

void ChatInputArea::Describe(Fields& fields) {
    fields("hiddenInputField", _hiddenInputField);
    fields("emotesSelectPanel", _emotesSelectPanel);
    fields("messageButton", _messageButton);
    fields("emotesButton", _emotesButton);
    fields("battleButton", _battleButton);
    fields.Operation("OnMessagePressed", this, &ChatInputArea::OnMessagePressed);
    fields.Operation("OnEmotePressed", this, &ChatInputArea::OnEmotePressed);
    fields.Operation("OnBattlePressed", this, &ChatInputArea::OnBattlePressed);
    fields.Operation("OnDeselectInputField", this, &ChatInputArea::OnDeselectInputField);
    fields.Operation("OnInputFieldComplete", this, &ChatInputArea::OnInputFieldComplete);
}

void ChatInputArea::OnCreate() {
    // Subscribed here and not in `Init`, so that calling `Init` again for another channel does not
    // add a second handler.
    if (_hiddenInputField)
        _hiddenInputField->OnKeyboardStatusChanged.Subscribe(
            this, &ChatInputArea::OnTouchScreenKeyboardStatusChanged);
}

void ChatInputArea::Init(std::string channelID, ChatScroller* chatScroller) {
    _channelID = std::move(channelID);
    _chatScroller = chatScroller;
    if (_hiddenInputField) {
        _hiddenInputField->SetCharacterLimit(Consts::MAX_TEXT_MESSAGE_LENGTH);
        _hiddenInputField->SetTextWithoutNotify("");
        // Without the message button there is nothing to type for.
        _hiddenInputField->Object().SetActive(false);
    }
    SetShown(_messageButton, false);
    SetShown(_emotesButton, false);
    SetShown(_battleButton, false);
}

// With text messaging off, neither the button nor the input field appears and the callbacks are
// not stored. The emote and battle buttons follow the same pattern with their own switches.
void ChatInputArea::ShowMessageButton(Callback<> onPressed, Callback<> onSent) {
    if (!Features().MessagingFeatures.AllowTextMessaging)
        return;
    SetShown(_messageButton, true);
    if (_hiddenInputField)
        _hiddenInputField->Object().SetActive(true);
    _onMessagePressed = std::move(onPressed);
    _onMessageSend = std::move(onSent);
}

void ChatInputArea::ShowEmoteButton(Callback<> onPressed) {
    if (!Features().MessagingFeatures.AllowEmotes)
        return;
    SetShown(_emotesButton, true);
    _onEmotesPressed = std::move(onPressed);
}

void ChatInputArea::ShowBattleButton(Callback<> onPressed) {
    if (!Features().MultiplayerFeatures.AllowPVP)
        return;
    SetShown(_battleButton, true);
    _onBattlePressed = std::move(onPressed);
}

void ChatInputArea::OnMessagePressed() {
    // Set before the routine starts, which checks it after its wait.
    _keyboardRaised = true;
    Audio::Play("MessageButton");
    if (_hiddenInputField)
        _hiddenInputField->Select();
    StartRoutine(RaiseRoutine());
}

// Gives the keyboard 0.4 seconds to come up before asking its height. The flag is checked again
// afterwards: if the message was sent or the area disabled in the meantime, `LowerKeyboard` has
// already put the chat back, and raising it now would leave it shifted with no keyboard below.
Routine ChatInputArea::RaiseRoutine() {
    co_await WaitSeconds(0.4f);
    if (_chatScroller && _keyboardRaised)
        _chatScroller->AdjustChatPositionForKeyboard(KeyboardHeight());
}

void ChatInputArea::OnTouchScreenKeyboardStatusChanged(InputField::KeyboardStatus status) {
    // Other statuses send nothing and leave the text in the field.
    if (status == InputField::KeyboardStatus::Done)
        SendMessage();
}

void ChatInputArea::SendMessage() {
    const std::string text = _hiddenInputField ? _hiddenInputField->GetText() : "";
    if (!text.empty()) {
        if (const Ref<Messaging::MessagingService> messaging =
                Service<Messaging::MessagingService>::Get())
            messaging->GetMessageSender().PublishChatMessage(
                _channelID, ClientPlayerInfo::TitlePlayerID(), text);
        // The field exists here, since without one the text would be empty. Clearing it means that
        // a second "done" finds nothing to send and only lowers the chat.
        _hiddenInputField->SetText("");
        _onMessageSend();
    }
    LowerKeyboard();
}

void ChatInputArea::LowerKeyboard() {
    _keyboardRaised = false;
    if (_chatScroller)
        _chatScroller->AdjustChatPositionForKeyboard(0);
}

// Puts the chat back when the area is hidden with the keyboard still up, as no "done" may follow
// to do it.
void ChatInputArea::OnDisable() {
    if (_keyboardRaised)
        LowerKeyboard();
}

void ChatInputArea::OnEmotePressed() {
    if (!_emotesSelectPanel)
        return;
    // Read once before the toggle, so that the sound matches the change: lower at 0.85 when the
    // panel closes, higher at 1.1 when it opens.
    const bool showing = _emotesSelectPanel->Showing();
    const float pitch = showing ? 0.85f : 1.1f;
    if (showing) {
        _emotesSelectPanel->Hide();
        if (_chatScroller)
            _chatScroller->AdjustChatPositionForKeyboard(0);
    } else {
        _emotesSelectPanel->Show();
        const Ref<RectTransform> panel = _emotesSelectPanel->Get<RectTransform>();
        // The panel's top edge stands in for the keyboard height: a panel reaching from 0 to 300
        // on the canvas passes 300.
        if (_chatScroller && panel)
            _chatScroller->AdjustChatPositionForKeyboard(panel->CanvasRect().max.y);
    }
    Audio::Play("GenericTwoTone", pitch);
}

void EmotesSelectPanel::Show() {
    Object().SetActive(true);
    Tween::PunchScale(Object(), Vector3::One * 0.05f, 0.5f, 6, 0.5f);
}

void EmotesSelectPanel::Hide() { Object().SetActive(false); }

// The object's active flag is the only record of the panel's state, so there is no second flag to
// keep in step with it.
bool EmotesSelectPanel::Showing() const { return Object().IsActiveSelf(); }

} // namespace Vorlan::Social
