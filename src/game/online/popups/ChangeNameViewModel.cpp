/*
 * Drives the rename popup from opening to the stored result. Opening it fills in the current name,
 * and from then on `_newName` holds the text that `InputCheck` last read from the field.
 * Confirming reads the field once more, tests it against the name rules, and either shows the
 * broken rule or sends the name to the backend under a spinner. The success callback stores
 * `_newName` in the local player data; the failure callback shows the error and leaves that data
 * as it was.
 */
#include "game/online/popups/ChangeNameViewModel.h"

#include "game/core/Service.h"
#include "game/core/player/ClientPlayerInfo.h"
#include "game/online/ProfileService.h"
#include "game/ui/UIService.h"

#include "shared/SharedGameConsts.h"

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Vorlan {
namespace {

VORLAN_COMPONENT(ChangeNameViewModel);

namespace Consts = ClientServerShared::SharedGameConsts;

/// The code points of UTF-8 text; a broken byte counts as one character of its own.
std::vector<char32_t> CodePoints(std::string_view text) {
    std::vector<char32_t> points;
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        // A sequence cut off by the end of the text yields its lead byte alone, so the loop below
        // reads nothing past the end.
        if (lead < 0x80 || at + length > text.size()) {
            points.push_back(lead);
            ++at;
            continue;
        }
        // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for two, three or
        // four bytes. For C3 A9 the lead gives 3, and (3 << 6) | 0x29 makes 0xE9, the letter é.
        char32_t point = lead & (0x3F >> (length - 1));
        for (size_t i = 1; i < length; ++i)
            point = (point << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
        points.push_back(point);
        at += length;
    }
    return points;
}

/// Letters of other scripts count; punctuation, spaces, symbols and emoji do not.
bool IsLetterOrDigit(char32_t c) {
    if (c < 0x80)
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    // A code point in none of these ranges passes as a letter. The gaps between the 0xFF ranges
    // let full-width digits and Latin letters through, while 0xD7 and 0xF7 are the multiplication
    // and division signs that sit among the accented letters.
    const bool symbol = c < 0xC0 || c == 0xD7 || c == 0xF7 || (c >= 0x2000 && c <= 0x2BFF) ||
                        (c >= 0x3000 && c <= 0x303F) || (c >= 0xFE10 && c <= 0xFE6F) ||
                        (c >= 0xFF00 && c <= 0xFF0F) || (c >= 0xFF1A && c <= 0xFF20) ||
                        (c >= 0xFF3B && c <= 0xFF40) || (c >= 0xFF5B && c <= 0xFF65) ||
                        c >= 0x1F000;
    return !symbol;
}

} // namespace

void ChangeNameViewModel::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields("panelTitle", _panelTitle);
    fields("panelBody", _panelBody);
    fields("confirmButtonText", _confirmButtonText);
    fields("confirmButton", _confirmButton);
    fields("nameInputField", _nameInputField);
    fields.Operation("HidePopup", this, &ChangeNameViewModel::HidePopup);
    fields.Operation("InputCheck", this, &ChangeNameViewModel::InputCheck);
    fields.Operation("ConfirmName", this, &ChangeNameViewModel::ConfirmName);
}

void ChangeNameViewModel::OnStart() {
    Popup::OnStart();
    FindServices();
}

void ChangeNameViewModel::FindServices() {
    _profileService = Service<ProfileService>::Get();
    _uiManager = Service<UIService>::Get();
}

std::string ChangeNameViewModel::CurrentName() const {
    ClientPlayerInfo* info = _profileService ? _profileService->GetClientPlayerInfo() : nullptr;
    return info ? info->GetClientEntityData().ReadOnlyData().DisplayName.value_or("") : "";
}

void ChangeNameViewModel::ShowPopup() {
    Popup::ShowPopup();
    // The popup may be shown before its object has ever started.
    FindServices();
    if (_nameInputField)
        _nameInputField->SetText(CurrentName());
    if (_panelTitle)
        _panelTitle->SetText(Localization::Translate("name-change-title"));
    if (_panelBody)
        _panelBody->SetText(Localization::Translate("name-change-body"));
    if (_confirmButtonText)
        _confirmButtonText->SetText(Localization::Translate("ok"));
    // Brings `_newName` and the button in line with the text just filled in, so that the popup
    // opens in a consistent state before the player types.
    InputCheck();
}

size_t ChangeNameViewModel::CharacterCount(std::string_view text) {
    return CodePoints(text).size();
}

bool ChangeNameViewModel::IsAlphaNumeric(std::string_view text) {
    const std::vector<char32_t> points = CodePoints(text);
    // This holds for an empty text too; `BrokenRule` tests for emptiness separately.
    return std::ranges::all_of(points, IsLetterOrDigit);
}

void ChangeNameViewModel::InputCheck() {
    _newName = _nameInputField ? _nameInputField->GetText() : "";
    _isAlphaNumeric = IsAlphaNumeric(_newName);
    const size_t length = CharacterCount(_newName);
    // Length alone decides here, so a name with a space can still be confirmed and gets its
    // message from `BrokenRule`. The maximum is exclusive: exactly `MAX_USERNAME_LENGTH`
    // characters are already too many.
    if (_confirmButton)
        _confirmButton->SetInteractable(length >= size_t(Consts::MIN_USERNAME_LENGTH) &&
                                        length < size_t(Consts::MAX_USERNAME_LENGTH));
}

void ChangeNameViewModel::ConfirmName() { ValidateName(_newName); }

std::optional<std::string_view> ChangeNameViewModel::BrokenRule(std::string_view name,
                                                                std::string_view currentName) {
    const size_t length = CharacterCount(name);
    // Tested before the minimum, so that an empty field gets its own message instead of the one
    // for short names.
    if (name.empty())
        return "name-change-error-no-name";
    if (length < size_t(Consts::MIN_USERNAME_LENGTH))
        return "name-change-error-too-short";
    if (length >= size_t(Consts::MAX_USERNAME_LENGTH))
        return "name-change-error-too-long";
    // Compares bytes, so changing only the case of a letter counts as a new name.
    if (name == currentName)
        return "name-change-error-same-name";
    if (!IsAlphaNumeric(name))
        return "name-change-error-alpha-numeric";
    return std::nullopt;
}

void ChangeNameViewModel::ValidateName(const std::string& name) {
    // `ConfirmName` passes `_newName` by reference, so this refresh also updates `name` to what
    // the field holds now.
    InputCheck();
    if (const auto rule = BrokenRule(name, CurrentName())) {
        if (_uiManager)
            _uiManager->ShowErrorPopup(Localization::Translate("error"),
                                       Localization::Translate(*rule));
        return;
    }
    // Leaves before the spinner is shown, since without a request no callback would come to hide
    // it.
    if (!_profileService)
        return;
    if (_uiManager)
        _uiManager->ShowSpinner();
    _profileService->Remote().UpdateDisplayNameRemote(
        name, {this, &ChangeNameViewModel::OnSuccessNameChange},
        {this, &ChangeNameViewModel::OnFailNameChange});
}

void ChangeNameViewModel::OnSuccessNameChange() {
    if (_uiManager)
        _uiManager->HideSpinner();
    HidePopup();
    if (_uiManager)
        _uiManager->ShowConfirmationPopup(Localization::Translate("name-change-success-title"),
                                          Localization::Translate("name-change-success-body"));
    if (ClientPlayerInfo* info = _profileService->GetClientPlayerInfo()) {
        // `CurrentName` reads this field, so the next opening shows the new name and the same-name
        // rule compares against it.
        info->GetClientEntityData().ReadOnlyData().DisplayName = _newName;
        info->GetClientEntityData().SaveReadOnly();
    }
}

void ChangeNameViewModel::OnFailNameChange(const ErrorCodes::VorlanError& error) {
    if (!_uiManager)
        return;
    _uiManager->HideSpinner();
    _uiManager->ShowErrorPopup(Localization::Translate("error"), error.ToString());
}

} // namespace Vorlan
