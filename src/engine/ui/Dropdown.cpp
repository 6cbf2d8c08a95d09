/*
 * Shows the chosen option as a caption and keeps a list object that opens to offer the rest.
 * Opening builds one item per option from the template, each bound to the dropdown and its index.
 * A click on an item sets the value, which refreshes the caption and notifies listeners, and then
 * closes the list. Closing only hides the list; its items stay until the next rebuild replaces
 * them. The caption is written again when the value, the options or the language changes.
 */
#include "engine/ui/Dropdown.h"

#include "engine/audio/AudioSystem.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace Vorlan {

VORLAN_COMPONENT(Dropdown);

/// One option of an open dropdown, which picks it when clicked.
class DropdownItem : public Component {
public:
    void Bind(Dropdown& dropdown, int index) {
        _dropdown = &dropdown;
        _index = index;
        if (const Ref<Button> button = Get<Button>())
            button->OnClick.Subscribe(this, &DropdownItem::Pick);
    }

private:
    void Pick() {
        // The value goes first, so listeners run before the list closes. Picking the option
        // already chosen notifies no one but still closes the list.
        if (_dropdown) {
            _dropdown->SetValue(_index);
            _dropdown->Close();
        }
    }

    Ref<Dropdown> _dropdown;
    int _index = 0;
};

void Dropdown::Describe(Fields& fields) {
    fields("options", _options);
    fields("translate", _translate);
    fields("value", _value);
    fields("interactable", _interactable);
    fields("caption", _caption);
    fields("list", _list);
    fields("listContent", _listContent);
    fields("itemTemplate", _itemTemplate);
    fields("onValueChanged", _onValueChanged);
    fields.Operation("Open", this, &Dropdown::Open);
    fields.Operation("Close", this, &Dropdown::Close);
}

void Dropdown::OnCreate() {
    if (_list)
        _list->SetActive(false);
    if (_translate && Localization::Exists())
        Localization::Get().OnLanguageChanged.Subscribe(this, [this] {
            // Labels hold text that is already translated, so an open list is rebuilt as well; a
            // closed one gets fresh labels when it next opens.
            ShowCaption();
            if (IsOpen())
                Rebuild();
        });
    ShowCaption();
}

std::string Dropdown::OptionText(int index) const {
    // With no options the value is 0, which ends here and leaves the caption blank.
    if (index < 0 || index >= int(_options.size()))
        return {};
    const std::string& option = _options[size_t(index)];
    return _translate && Localization::Exists() ? Localization::Translate(option) : option;
}

void Dropdown::ShowCaption() {
    if (_caption)
        _caption->SetText(OptionText(_value));
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    _options = std::move(options);
    // A value of 4 with three new options becomes 2, and with none it becomes 0. Listeners are not
    // told of this change.
    _value = std::clamp(_value, 0, std::max(0, int(_options.size()) - 1));
    ShowCaption();
    if (IsOpen())
        Rebuild();
}

void Dropdown::SetValue(int value) {
    value = std::clamp(value, 0, std::max(0, int(_options.size()) - 1));
    if (value == _value)
        return;
    SetValueWithoutNotify(value);
    // Runs over a copy, so an operation may change the list of operations without breaking the
    // loop.
    for (const Callback<>& operation : std::vector(_onValueChanged))
        operation();
    OnValueChanged.Raise(_value);
}

void Dropdown::SetValueWithoutNotify(int value) {
    _value = std::clamp(value, 0, std::max(0, int(_options.size()) - 1));
    ShowCaption();
}

bool Dropdown::IsOpen() const { return _list && _list->IsActiveSelf(); }

void Dropdown::Open() {
    if (!_list || IsOpen())
        return;
    Rebuild();
    _list->SetActive(true);
    // An earlier punch may have been cut short by closing, so each one starts from scale 1.
    _list->SetLocalScale(1);
    Tween::PunchScale(*_list, Vector3(0.05f, 0.05f, 0.05f), 0.4f, 6, 0.5f);
}

void Dropdown::Close() {
    if (IsOpen())
        _list->SetActive(false);
}

void Dropdown::Rebuild() {
    for (const Ref<Button>& item : _items)
        if (item) {
            item->Object().SetActive(false);
            item->Object().Destroy();
        }
    _items.clear();
    // Without a content object the items go straight under the list.
    SceneObject* parent = _listContent ? _listContent.Get() : _list.Get();
    if (!_itemTemplate || !parent)
        return;
    for (int i = 0; i < int(_options.size()); ++i) {
        const Ref<Button> item = _itemTemplate.Instantiate(parent);
        // Each option by a name of its own, so that a path names one.
        item->Object().SetName("Option" + std::to_string(i));
        if (const Ref<Text> label = item->Object().GetInChildren<Text>())
            label->SetText(OptionText(i));
        item->Object().Add<DropdownItem>().Bind(*this, i);
        _items.push_back(item);
    }
}

void Dropdown::OnRelease(const TouchEvent&, bool click) {
    if (!click || !_interactable)
        return;
    Audio::Play("GenericClick");
    if (IsOpen())
        Close();
    else
        Open();
}

void Dropdown::LateUpdate() {
    if (!IsOpen() || !Input::Exists())
        return;
    // A touch that begins anywhere off the list and off the dropdown closes it.
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase != Touch::Phase::Began)
            continue;
        const Ref<RectTransform> list = _list->Get<RectTransform>();
        const Ref<RectTransform> own = Get<RectTransform>();
        const bool onList = list && list->ContainsScreenPoint(touch.position);
        const bool onSelf = own && own->ContainsScreenPoint(touch.position);
        // A touch on the dropdown itself is left to OnRelease: closing here would make that
        // release open the list again.
        if (!onList && !onSelf)
            Close();
    }
}

void Dropdown::OnDisable() { Close(); }

} // namespace Vorlan
