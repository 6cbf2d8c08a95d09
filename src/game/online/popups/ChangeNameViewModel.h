#pragma once

#include "game/online/VorlanError.h"
#include "game/ui/Popup.h"

#include <optional>
#include <string>
#include <string_view>

namespace Vorlan {

class Button;
class InputField;
class ProfileService;
class Text;
class UIService;

/// Lets the player pick a new display name under the game's name rules, and sends it.
class ChangeNameViewModel : public Popup {
public:
    void Describe(Fields& fields) override;

    void ShowPopup() override;
    /// Follows the field: the button works only for a name of a length the rules allow.
    void InputCheck();
    void ConfirmName();
    void ValidateName(const std::string& name);

    /// The term of the first rule that `name` breaks, or none. Lengths count characters, not
    /// bytes, and letters and digits of any script count.
    static std::optional<std::string_view> BrokenRule(std::string_view name,
                                                      std::string_view currentName);
    static size_t CharacterCount(std::string_view text);
    static bool IsAlphaNumeric(std::string_view text);

private:
    void OnStart() override;
    void FindServices();
    void OnSuccessNameChange();
    void OnFailNameChange(const ErrorCodes::VorlanError& error);
    std::string CurrentName() const;

    Ref<Text> _panelTitle;
    Ref<Text> _panelBody;
    Ref<Text> _confirmButtonText;
    Ref<Button> _confirmButton;
    Ref<InputField> _nameInputField;
    std::string _newName;
    bool _isAlphaNumeric = false;
    Ref<ProfileService> _profileService;
    Ref<UIService> _uiManager;
};

} // namespace Vorlan
