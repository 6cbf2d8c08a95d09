/*
 * Shared wording and popups for the social screens. ShowFailure and ShowSuccess translate terms
 * and pass them to ShowError and ShowConfirmation, which hide the spinner first. A caller that
 * used ShowSpinner can therefore end with either one. Without a UI service, these calls do
 * nothing.
 */
#include "game/social/hub/SocialMessages.h"

#include "game/core/Service.h"
#include "game/ui/UIService.h"

#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"

namespace Vorlan::SocialMessages {

// A null error gives the translated term alone; otherwise the error's short form follows on a new
// line.
std::string WithError(std::string_view term, const ErrorCodes::VorlanError* error) {
    std::string text = Localization::Translate(term);
    if (error)
        text += "\n" + error->PrettyErrorCode();
    return text;
}

void ShowFailure(std::string_view term, const ErrorCodes::VorlanError& error) {
    ShowError(WithError(term, &error));
}

void ShowSuccess(std::string_view bodyTerm) {
    ShowConfirmation(Localization::Translate("success"), Localization::Translate(bodyTerm));
}

// The body is finished text, unlike ShowFailure's term; the title is translated here.
void ShowError(const std::string& body) {
    const Ref<UIService> ui = Service<UIService>::Get();
    if (!ui)
        return;
    ui->HideSpinner();
    ui->ShowErrorPopup(Localization::Translate("error"), body);
}

void ShowConfirmation(const std::string& title, const std::string& body) {
    const Ref<UIService> ui = Service<UIService>::Get();
    if (!ui)
        return;
    ui->HideSpinner();
    ui->ShowConfirmationPopup(title, body);
}

void SetText(const Ref<Text>& text, std::string value) {
    if (text)
        text->SetText(std::move(value));
}

// The title is a term but the body is finished text, so callers can fill in names with FormatTerm
// first.
void FillQuestion(const Ref<Text>& title, std::string_view titleTerm, const Ref<Text>& body,
                  std::string bodyText, const Ref<Text>& yes, const Ref<Text>& no) {
    SetText(title, Localization::Translate(titleTerm));
    SetText(body, std::move(bodyText));
    SetText(yes, Localization::Translate("yes"));
    SetText(no, Localization::Translate("no"));
}

std::string FormatTerm(std::string_view term, std::initializer_list<std::string_view> arguments) {
    const std::string pattern = Localization::Translate(term);
    std::string text;
    for (size_t at = 0; at < pattern.size(); ++at) {
        const size_t close = pattern.find('}', at);
        // Accepts one digit between braces, within the argument count. With "Remove {0}?" and
        // "Ann", the brace at 7 closes at 9, giving "Remove Ann?". "{12}", or "{1}" with one
        // argument, is copied as it stands.
        if (pattern[at] == '{' && close == at + 2 && pattern[at + 1] >= '0' &&
            size_t(pattern[at + 1] - '0') < arguments.size()) {
            text += arguments.begin()[pattern[at + 1] - '0'];
            // Jumps past the placeholder in the pattern. Inserted text is never scanned, so a
            // player name containing "{0}" stays literal.
            at = close;
            continue;
        }
        text += pattern[at];
    }
    return text;
}

void ShowSpinner() {
    if (const Ref<UIService> ui = Service<UIService>::Get())
        ui->ShowSpinner();
}

} // namespace Vorlan::SocialMessages
