/*
 * Edits a line or block of UTF-8 text for the one field that the UISystem holds as selected.
 * Select takes that place from any other field and turns typing on; Ended gives it up and reports
 * how the edit finished. While the field is focused, TakeTyping inserts typed text and then
 * applies the pressed keys, and each change goes through Changed, which updates the label before
 * it tells listeners. The caret is a byte offset into the text and moves by whole characters,
 * while the limit counts characters. LateUpdate blinks the caret object and places it by measuring
 * the text before it.
 */
#include "engine/ui/InputField.h"

#include "engine/platform/Display.h"
#include "engine/platform/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEngine.h"
#include "engine/ui/UISystem.h"

namespace Vorlan {

VORLAN_COMPONENT(InputField);

namespace {

// In UTF-8 each byte after the first of a character has the form 10xxxxxx.
bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

size_t NextCharacter(const std::string& text, size_t at) {
    if (at >= text.size())
        return text.size();
    ++at;
    while (at < text.size() && IsContinuation(text[at]))
        ++at;
    return at;
}

// Steps back over continuation bytes to the lead byte: in "né", three bytes long, it goes from 3
// to 1.
size_t PreviousCharacter(const std::string& text, size_t at) {
    if (at == 0)
        return 0;
    --at;
    while (at > 0 && IsContinuation(text[at]))
        --at;
    return at;
}

// Counts the bytes that start a character, so "né" gives 2.
size_t CountCharacters(std::string_view text) {
    return size_t(
        std::count_if(text.begin(), text.end(), [](char c) { return !IsContinuation(c); }));
}

/// The first code point of `text` and its length in bytes. Bad bytes read as one U+FFFD each.
std::pair<char32_t, size_t> Decode(std::string_view text) {
    // Reads the first byte unchecked, so the text must not be empty.
    const auto lead = static_cast<unsigned char>(text[0]);
    const size_t length = lead < 0x80         ? 1
                          : (lead >> 5) == 6  ? 2
                          : (lead >> 4) == 14 ? 3
                          : (lead >> 3) == 30 ? 4
                                              : 0;
    if (length == 0 || length > text.size())
        return {0xFFFD, 1};
    // Keeps the payload bits of the lead byte: five for a length of 2, four for 3, three for 4.
    // For C3 A9 that is 3, and the loop makes it 3 * 64 + 0x29 = 0xE9, "é".
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        // Only the lead byte is given up, so a good character right after a broken one is still
        // read.
        if (!IsContinuation(text[i]))
            return {0xFFFD, 1};
        point = (point << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    }
    return {point, length};
}

/// Cuts `text` after `limit` characters; 0 keeps it whole.
std::string Cut(std::string text, int limit) {
    if (limit <= 0)
        return text;
    size_t at = 0;
    for (int i = 0; i < limit && at < text.size(); ++i)
        at = NextCharacter(text, at);
    text.resize(at);
    return text;
}

} // namespace

void InputField::Describe(Fields& fields) {
    fields("text", _text);
    fields("characterLimit", _characterLimit);
    fields("contentType", _contentType);
    fields("multiLine", _multiLine);
    fields("interactable", _interactable);
    fields("textComponent", _textComponent);
    fields("placeholder", _placeholder);
    fields("caret", _caretObject);
    fields("onValueChanged", _onValueChanged);
    fields("onEndEdit", _onEndEdit);
    fields("onSelect", _onSelect);
    fields("onDeselect", _onDeselect);
    fields.Operation("Select", this, &InputField::Select);
    fields.Operation("Deselect", this, &InputField::Deselect);
}

bool InputField::IsInteractable() const {
    return _interactable && GroupsAllowInteraction(Object());
}

bool InputField::IsFocused() const {
    return UISystem::Exists() && UISystem::Get().SelectedField() == this;
}

void InputField::SetText(std::string text) {
    text = Cut(std::move(text), _characterLimit);
    if (text == _text)
        return;
    _text = std::move(text);
    _caret = std::min(_caret, _text.size());
    Changed();
}

void InputField::SetTextWithoutNotify(std::string text) {
    _text = Cut(std::move(text), _characterLimit);
    _caret = std::min(_caret, _text.size());
    ShowText();
}

void InputField::SetCharacterLimit(int limit) {
    _characterLimit = std::max(0, limit);
    // Cuts the present text to the new limit; listeners hear of it only if something was cut.
    SetText(_text);
}

void InputField::Select() {
    if (!IsInteractable() || IsFocused() || !UISystem::Exists())
        return;
    // The other field must end while it is still the selected one, since Ended does nothing for a
    // field without focus.
    if (InputField* previous = UISystem::Get().SelectedField())
        previous->Deselect();
    UISystem::Get().SetSelectedField(this);
    _caret = _text.size();
    if (Display::Exists())
        Display::Get().SetTyping(true);
    ShowText();
    for (const Callback<>& operation : std::vector(_onSelect))
        operation();
    OnSelect.Raise();
    OnKeyboardStatusChanged.Raise(KeyboardStatus::Visible);
}

void InputField::Deselect() { Ended(KeyboardStatus::LostFocus); }

void InputField::Ended(KeyboardStatus status) {
    if (!IsFocused())
        return;
    // Focus goes before any listener runs, so a listener that calls Deselect again stops at the
    // check above and the end is reported once.
    UISystem::Get().SetSelectedField(nullptr);
    if (Display::Exists())
        Display::Get().SetTyping(false);
    ShowText();
    // A copy, so OnEndEdit passes on the text as it ended even if an operation changes the field.
    const std::string text = _text;
    for (const Callback<>& operation : std::vector(_onEndEdit))
        operation();
    OnEndEdit.Raise(text);
    OnKeyboardStatusChanged.Raise(status);
    for (const Callback<>& operation : std::vector(_onDeselect))
        operation();
    OnDeselect.Raise();
}

void InputField::OnRelease(const TouchEvent&, bool click) {
    if (click)
        Select();
}

bool InputField::Accepts(char32_t c) const {
    // Comes before the test for control characters, which would refuse a line break.
    if (c == '\n')
        return _multiLine;
    // U+FFFD is what Decode returns for bad bytes, so those are dropped here.
    if (c < 0x20 || c == 0x7F || c == 0xFFFD)
        return false;
    const bool asciiLetter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    const bool digit = c >= '0' && c <= '9';
    switch (_contentType) {
    // A minus passes only with the caret at the very start. Insert moves the caret after each
    // character, so "-5" goes in whole, while "5-" loses its minus.
    case ContentType::IntegerNumber: return digit || (c == '-' && _caret == 0);
    case ContentType::Alphanumeric: return asciiLetter || digit;
    case ContentType::Name: return c >= 0x80 || asciiLetter || c == ' ' || c == '-' || c == '\'';
    case ContentType::Email: return c != ' ';
    case ContentType::Standard:
    case ContentType::Password: return true;
    }
    return true;
}

void InputField::Insert(std::string_view typed) {
    bool changed = false;
    while (!typed.empty()) {
        const auto [point, length] = Decode(typed);
        const std::string_view piece = typed.substr(0, length);
        typed.remove_prefix(length);
        if (!Accepts(point))
            continue;
        // Refused characters are skipped, but a full field ends the loop. With a limit of 5 and
        // "abcd" present, pasting "xyz" adds only "x".
        if (_characterLimit > 0 && CountCharacters(_text) >= size_t(_characterLimit))
            break;
        _text.insert(_caret, piece);
        _caret += piece.size();
        changed = true;
    }
    // Listeners hear once per call, however many characters went in.
    if (changed)
        Changed();
}

void InputField::TakeTyping() {
    if (!IsFocused() || !Input::Exists())
        return;
    // A field can be locked while it is selected, so it gives up focus before taking any input.
    if (!IsInteractable()) {
        Deselect();
        return;
    }
    if (!Input::TypedText().empty())
        Insert(Input::TypedText());
    for (const Key key : std::vector(Input::PressedKeys())) {
        // An earlier key, or a listener it woke, may have ended the edit; the remaining keys are
        // then not for this field.
        if (!IsFocused())
            return;
        switch (key) {
        case Key::Backspace:
            if (_caret > 0) {
                const size_t from = PreviousCharacter(_text, _caret);
                _text.erase(from, _caret - from);
                _caret = from;
                Changed();
            }
            break;
        case Key::Delete:
            if (_caret < _text.size()) {
                _text.erase(_caret, NextCharacter(_text, _caret) - _caret);
                Changed();
            }
            break;
        case Key::Left: _caret = PreviousCharacter(_text, _caret); break;
        case Key::Right: _caret = NextCharacter(_text, _caret); break;
        case Key::Home: _caret = 0; break;
        case Key::End: _caret = _text.size(); break;
        case Key::Paste:
            if (Display::Exists())
                Insert(Display::Get().Clipboard());
            break;
        case Key::Enter:
            if (_multiLine) {
                Insert("\n");
            } else {
                const std::string text = _text;
                // Submitting is reported while the field still has focus; the end of the edit
                // follows.
                OnSubmit.Raise(text);
                Ended(KeyboardStatus::Done);
            }
            break;
        case Key::Escape: Ended(KeyboardStatus::Canceled); break;
        case Key::Space: break; // Arrives as typed text.
        }
    }
}

void InputField::Changed() {
    ShowText();
    // A copy, so the event carries the text of this change even if an operation sets another.
    const std::string text = _text;
    for (const Callback<>& operation : std::vector(_onValueChanged))
        operation();
    OnValueChanged.Raise(text);
}

void InputField::ShowText() {
    if (_textComponent) {
        if (_contentType == ContentType::Password) {
            std::string dots;
            for (size_t i = CountCharacters(_text); i > 0; --i)
                dots += "\u2022";
            _textComponent->SetText(dots);
        } else {
            _textComponent->SetText(_text);
        }
    }
    if (_placeholder)
        _placeholder->SetActive(_text.empty());
}

void InputField::OnDisable() { Deselect(); }

void InputField::LateUpdate() {
    if (!_caretObject)
        return;
    const bool focused = IsFocused();
    // Blinks once a second while the field is selected.
    const bool shown = focused && std::fmod(Time::Now(), 1.0) < 0.5;
    if (_caretObject->IsActiveSelf() != shown)
        _caretObject->SetActive(shown);
    if (!shown || !_textComponent)
        return;
    const Ref<RectTransform> caret = _caretObject->Get<RectTransform>();
    if (!caret)
        return;
    const Text& label = *_textComponent;
    TextStyle style;
    style.size = label.FittedSize();
    style.bold = label.Bold();
    const std::string shownText = label.GetText();
    // A password's label holds bullets of three bytes each, so the caret's place is counted in
    // characters and multiplied by 3. For "pé1" with the caret at byte 3 that is 2 characters, or
    // 6 bytes of bullets.
    const std::string before =
        _contentType == ContentType::Password
            ? shownText.substr(0, CountCharacters(_text.substr(0, _caret)) * 3)
            : _text.substr(0, _caret);
    const float prefix = TextEngine::Measure(before, style).x;
    const float whole = TextEngine::Measure(shownText, style).x;
    const RectTransform& box = label.GetRect();
    // The remainder is the horizontal part of the alignment: 0 left, 1 centre, 2 right. In a box
    // 200 wide, centred text of width 80 starts at 60, and a prefix of 30 puts the caret at 90.
    const int column = int(label.GetAlignment()) % 3;
    const float start = column == 0   ? 0
                        : column == 1 ? (box.Width() - whole) / 2
                                      : box.Width() - whole;
    caret->SetAnchors({0, 0.5f}, {0, 0.5f});
    caret->SetAnchoredPosition({start + prefix, 0});
}

} // namespace Vorlan
