#pragma once

#include "game/online/VorlanError.h"
#include "game/ui/Popup.h"

#include <string_view>

namespace Vorlan {

class Button;
class InputField;

/// Sends a friend invite to the player whose id the local player types in.
class AddFriendByIDPopup : public Popup {
public:
    void Describe(Fields& fields) override;

    void ShowPopup() override;
    void ClanInvite(bool clanInvite) { _clanInvite = clanInvite; }
    void OnCharacterInput();
    void OnSubmitPressed();
    void OnAddFriendSuccess();
    void OnAddFriendFailure(const ErrorCodes::VorlanError& error);

    /// The term that explains a refused invite, by the error's game code.
    static std::string_view FailureTerm(const ErrorCodes::VorlanError* error);

private:
    Ref<InputField> _playerIDInput;
    Ref<Button> _submitButton;
    bool _clanInvite = false;
};

} // namespace Vorlan
