#pragma once

#include "engine/base/Event.h"
#include "engine/content/Template.h"
#include "engine/ui/TouchTarget.h"

namespace Vorlan {

class Button;
class Text;

/// A button that opens a list of options and shows the chosen one. The list is `list`, an object
/// hidden until opened; one copy of `itemTemplate` per option is made under `listContent`, with
/// its first `Text` set to the option. Options are terms when `translate` is set. A tap anywhere
/// off the list closes it.
class Dropdown : public Component, public TouchTarget {
public:
    void Describe(Fields& fields) override;

    Event<int> OnValueChanged;

    int Value() const { return _value; }
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    const std::vector<std::string>& Options() const { return _options; }
    void SetOptions(std::vector<std::string> options);
    bool IsOpen() const;
    void Open();
    void Close();

    bool TakesTouches() const override { return _interactable; }
    void OnRelease(const TouchEvent& touch, bool click) override;

protected:
    void OnCreate() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    friend class UISystem;

    void Rebuild();
    void ShowCaption();
    std::string OptionText(int index) const;

    std::vector<std::string> _options;
    bool _translate = false;
    int _value = 0;
    bool _interactable = true;
    Ref<Text> _caption;
    Ref<SceneObject> _list;
    Ref<SceneObject> _listContent;
    Template<Button> _itemTemplate;
    std::vector<Callback<>> _onValueChanged;

    std::vector<Ref<Button>> _items;
    bool _subscribed = false;
};

} // namespace Vorlan
