#include "game/online/popups/SignInDialogViewModel.h"

#include "game/core/Service.h"
#include "game/online/OnlineServices.h"
#include "game/ui/UIService.h"
#include "game/ui/ViewStack.h"

#include "services/ServiceHub.h"

#include "engine/base/Strings.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LocalizedText.h"

namespace Vorlan {

VORLAN_COMPONENT(SignInDialogViewModel);

void SignInDialogViewModel::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields("titleText", _titleText);
    fields("accountField", _accountField);
    fields.Operation("OnOKPressed", this, &SignInDialogViewModel::OnOKPressed);
    fields.Operation("OnCancelPressed", this, &SignInDialogViewModel::OnCancelPressed);
}

void SignInDialogViewModel::OnCreate() {
    // The dialog is made with its hidden popup, which starts only once it is first shown.
    if (ServiceHub* hub = OnlineServices::Hub())
        hub->SetSignInDialog(this);
}

void SignInDialogViewModel::OnDestroy() {
    // The services may already be gone in a restart; when they are not, they ask their own
    // dialog again.
    if (ServiceHub* hub = OnlineServices::Hub())
        hub->SetSignInDialog(nullptr);
}

std::string SignInDialogViewModel::RememberedKey(std::string_view provider) {
    return "signInAccount-" + std::string(provider);
}

void SignInDialogViewModel::Ask(std::string_view provider,
                                Callback<const std::optional<std::string>&> onAnswer) {
    // One sign-in at a time, as on the phone: an earlier one still open is cancelled.
    if (_onAnswer)
        Answer(std::nullopt);
    _provider = std::string(provider);
    _onAnswer = std::move(onAnswer);
    if (_titleText)
        _titleText->SetTerm(provider == "google" ? "sign-in-google" : "sign-in-facebook");
    if (_accountField)
        _accountField->SetTextWithoutNotify(Preferences::GetString(RememberedKey(provider)));
    if (const Ref<UIService> ui = Service<UIService>::Get(); ui && ui->ViewStack())
        ui->ViewStack()->GetViewModelAndPushToTop<SignInDialogViewModel>();
    ShowPopup();
    if (_accountField)
        _accountField->Select();
}

void SignInDialogViewModel::AskSilently(std::string_view provider,
                                        Callback<const std::optional<std::string>&> onAnswer) {
    const std::string remembered = Preferences::GetString(RememberedKey(provider));
    onAnswer(remembered.empty() ? std::nullopt : std::optional(remembered));
}

void SignInDialogViewModel::OnOKPressed() {
    const std::string account =
        _accountField ? std::string(Strings::Trim(_accountField->GetText())) : "";
    // An empty name signs nobody in; the dialog stays for a name or a cancel.
    if (account.empty())
        return;
    Preferences::SetString(RememberedKey(_provider), account);
    Answer(account);
}

void SignInDialogViewModel::OnCancelPressed() { Answer(std::nullopt); }

void SignInDialogViewModel::Answer(std::optional<std::string> account) {
    HidePopup();
    if (_accountField)
        _accountField->Deselect();
    Callback<const std::optional<std::string>&> onAnswer = std::move(_onAnswer);
    _onAnswer = {};
    if (onAnswer)
        onAnswer(account);
}

} // namespace Vorlan
