/*
 * Takes a report popup from opening to the answer of the request. Show stores the player and
 * clears the inputs, then runs the dropdown handler by hand; that handler fills in the texts and
 * derives the chosen reason, which decides whether the report button can be pressed. Pressing it
 * sends the request, and whichever of the two callbacks answers takes the spinner down again. The
 * player, the name and the reason are members because those later steps read them.
 */
#include "game/social/profile/ReportViewModel.h"

#include "game/core/Service.h"
#include "game/online/ProfileService.h"
#include "game/social/hub/SocialMessages.h"
#include "game/ui/UIService.h"

#include "engine/base/EnumNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"

namespace Vorlan {

VORLAN_COMPONENT(ReportViewModel);

void ReportViewModel::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields("reportTitle", _reportTitle);
    fields("reportHeaderText", _reportHeaderText);
    fields("reportButtonText", _reportButtonText);
    fields("userPlaceholderText", _userPlaceholderText);
    fields("reportDropdown", _reportDropdown);
    fields("reportButton", _reportButton);
    fields("userTextInputfield", _userTextInputfield);
    fields.Operation("HidePopup", this, &ReportViewModel::HidePopup);
    fields.Operation("OnDropdownChanged", this, &ReportViewModel::OnDropdownChanged);
    fields.Operation("ReportPlayer", this, &ReportViewModel::ReportPlayer);
}

void ReportViewModel::Show(VorlanProfilePtr profile) {
    ShowPopup();
    _playerToReport = std::move(profile);
    // A null profile gives an empty name; the popup still opens, but ReportPlayer then returns
    // before sending.
    _reportedPlayerName = _playerToReport ? _playerToReport->DisplayName() : "";
    if (_reportDropdown)
        _reportDropdown->SetValueWithoutNotify(0);
    if (_userTextInputfield)
        _userTextInputfield->SetText("");
    // Called by hand because the dropdown was reset without notice. It must come last, since it
    // reads the dropdown's value and may put the player's name into the header.
    OnDropdownChanged();
}

void ReportViewModel::OnDropdownChanged() {
    if (_reportTitle)
        _reportTitle->SetText(Localization::Translate("report-title"));
    if (_userPlaceholderText)
        _userPlaceholderText->SetText(Localization::Translate("report-placeholder"));
    if (_reportButtonText)
        _reportButtonText->SetText(Localization::Translate("report-button"));
    // The entry's index is cast straight to the enum, so the dropdown must list its entries in
    // enum order: index 2 becomes Option2. A missing dropdown counts as None, which keeps the
    // button disabled.
    _chosenReason = ReportReason(_reportDropdown ? _reportDropdown->Value() : 0);
    if (_chosenReason != ReportReason::None) {
        // One term serves each reason other than None; the text differs by the reason's name,
        // passed as the second argument after the player's name.
        UpdateReasonText("report-OptionA");
        return;
    }
    if (_reportButton)
        _reportButton->SetInteractable(false);
    if (_reportHeaderText)
        _reportHeaderText->SetText(Localization::Translate("report-none"));
}

void ReportViewModel::UpdateReasonText(std::string_view term) {
    if (_reportButton)
        _reportButton->SetInteractable(true);
    if (_reportHeaderText)
        _reportHeaderText->SetText(
            SocialMessages::FormatTerm(term, {_reportedPlayerName, NameOf(_chosenReason)}));
}

void ReportViewModel::ReportPlayer() {
    const Ref<ProfileService> profiles = Service<ProfileService>::Get();
    if (!profiles || !_playerToReport)
        return;
    _reportAdditionalInfo = _userTextInputfield ? _userTextInputfield->GetText() : "";
    // Before the request, since a refusal may answer at once and must not leave it spinning.
    SocialMessages::ShowSpinner();
    profiles->Remote().ReportPlayer(_reportAdditionalInfo, _playerToReport->MasterPlayerID(),
                                    {this, &ReportViewModel::OnSuccessReport},
                                    {this, &ReportViewModel::OnFailReport});
}

void ReportViewModel::OnSuccessReport() {
    if (const Ref<UIService> ui = Service<UIService>::Get())
        ui->HideSpinner();
    HidePopup();
    SocialMessages::ShowSuccess("report-player-success-body");
}

void ReportViewModel::OnFailReport(PlayFab::ErrorCode) {
    const Ref<UIService> ui = Service<UIService>::Get();
    if (!ui)
        return;
    // The popup is not hidden here, unlike on success, so the player and the typed comment stay in
    // place for another try.
    ui->HideSpinner();
    ui->ShowErrorPopup(Localization::Translate("error"),
                       Localization::Translate("report-player-error-body"));
}

} // namespace Vorlan
