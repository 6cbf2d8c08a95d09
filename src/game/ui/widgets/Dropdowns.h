#pragma once

#include "engine/scene/Component.h"

namespace Vorlan {

class Button;
class Image;
class Text;

/// One button of a dropdown's pool: its label, button and look.
class UIButton : public Component {
public:
    enum class Color { Grey, Green, Red, Orange };

    void Describe(Fields& fields) override;

    Ref<Text> ButtonText() const { return _buttonText; }
    Ref<::Vorlan::Button> GetButton() const { return _button; }

private:
    Ref<Text> _buttonText;
    Ref<::Vorlan::Button> _button;
    Ref<Image> _image;
    Ref<SceneObject> _shadow;
    Ref<SceneObject> _outline;
};

/// A menu that drops down from a button and closes on the next release anywhere. Its entries
/// come from a fixed pool of buttons.
class UIDropdownButton : public Component {
public:
    void Describe(Fields& fields) override;

    /// Hides every pool button and makes them all available again.
    void Init();
    /// Takes the next pool button for an entry; an error when the pool is used up.
    void ShowButton(std::string_view buttonText, UIButton::Color color, Callback<> onPressed);
    /// Bound to the dropdown's own button: opens or closes the menu.
    void OnPressed();
    int ButtonsUsed() const { return _buttonsUsed; }
    bool IsOpen() const;

private:
    void OnDisable() override;
    Routine CloseOnReleaseRoutine();

    Ref<SceneObject> _dropdownContainer;
    std::vector<Ref<UIButton>> _dropdownButtons;
    int _buttonsUsed = 0;
    RoutineHandle _watcher;
};

/// A plainer dropdown that closes when the pointer is next released.
class DropdownButton : public Component {
public:
    void Describe(Fields& fields) override;
    void OnPressed();

private:
    void OnDisable() override;
    Routine CloseRoutine();

    Ref<SceneObject> _dropdownContainer;
};

} // namespace Vorlan
