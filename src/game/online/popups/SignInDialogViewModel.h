#pragma once

#include "game/ui/Popup.h"

#include "services/standins/SignInDialog.h"

#include <optional>
#include <string>

namespace Vorlan {

class InputField;
class LocalizedText;

/// The small dialog that stands where the phone would show Facebook's or Play Games' own
/// sign-in: it takes the name of an account, or is cancelled. The account last given for each
/// provider is offered again, as a phone remembers who signed in.
class SignInDialogViewModel : public Popup, public StandIns::SignInDialog {
public:
    void Describe(Fields& fields) override;

    void Ask(std::string_view provider,
             Callback<const std::optional<std::string>&> onAnswer) override;
    /// Answers at once with the account last given for the provider, or as cancelled.
    void AskSilently(std::string_view provider,
                     Callback<const std::optional<std::string>&> onAnswer) override;
    void OnOKPressed();
    void OnCancelPressed();

    /// The preference that keeps the last account given for a provider.
    static std::string RememberedKey(std::string_view provider);

private:
    void OnCreate() override;
    void OnDestroy() override;
    /// Closes the dialog and hands the answer to whoever asked, once.
    void Answer(std::optional<std::string> account);

    Ref<LocalizedText> _titleText;
    Ref<InputField> _accountField;
    std::string _provider;
    Callback<const std::optional<std::string>&> _onAnswer;
};

} // namespace Vorlan
