#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/TouchTarget.h"

namespace Vorlan {

class Text;

/// A field that the player types into. A tap selects it, which asks the display for text input
/// (a phone's keyboard); typed text, Backspace, Delete, the arrows, Home, End and Paste edit it at
/// the caret, Enter ends a single-line edit, and a tap elsewhere deselects. The `placeholder`
/// shows while it is empty, and `caret`, a child of the text's object, blinks at the insertion
/// point. One field is selected at a time.
class InputField : public Component, public TouchTarget {
public:
    enum class ContentType { Standard, Alphanumeric, IntegerNumber, Name, Email, Password };
    enum class KeyboardStatus { Visible, Done, Canceled, LostFocus };

    void Describe(Fields& fields) override;

    Event<const std::string&> OnValueChanged;
    /// When editing stops, by Enter or by losing the selection.
    Event<const std::string&> OnEndEdit;
    /// Enter on a single-line field.
    Event<const std::string&> OnSubmit;
    Event<> OnSelect;
    Event<> OnDeselect;
    Event<KeyboardStatus> OnKeyboardStatusChanged;

    const std::string& GetText() const { return _text; }
    /// Cut to the character limit; raises `OnValueChanged` when it changes.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);
    bool IsInteractable() const;
    void SetInteractable(bool interactable) { _interactable = interactable; }

    bool IsFocused() const;
    void Select();
    void Deselect();
    /// Edits with this frame's typed text and keys. The UI system calls it on the selected field.
    void TakeTyping();
    /// In bytes, within the text.
    size_t Caret() const { return _caret; }

    bool TakesTouches() const override { return IsInteractable(); }
    void OnRelease(const TouchEvent& touch, bool click) override;

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    friend class UISystem;

    void Insert(std::string_view typed);
    bool Accepts(char32_t character) const;
    void ShowText();
    void Changed();
    void Ended(KeyboardStatus status);

    std::string _text;
    int _characterLimit = 0; ///< In characters; 0 for none.
    ContentType _contentType = ContentType::Standard;
    bool _multiLine = false;
    bool _interactable = true;
    Ref<Text> _textComponent;
    Ref<SceneObject> _placeholder;
    Ref<SceneObject> _caretObject;
    std::vector<Callback<>> _onValueChanged, _onEndEdit, _onSelect, _onDeselect;

    size_t _caret = 0;
};

} // namespace Vorlan
