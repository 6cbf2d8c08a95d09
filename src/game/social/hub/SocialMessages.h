#pragma once

#include "engine/base/Ref.h"
#include "game/online/VorlanError.h"

#include <initializer_list>
#include <string>
#include <string_view>

/// The answers that the social screens give the player after a request: the spinner goes, then
/// a success or an error popup with the screen's own terms.
namespace Vorlan {
class Text;
}

namespace Vorlan::SocialMessages {

/// The translated term, then the error's short code on a line of its own; the term alone when
/// there is no error value.
std::string WithError(std::string_view term, const ErrorCodes::VorlanError* error);
/// Hides the spinner; the error popup "error" with the term and the error's code.
void ShowFailure(std::string_view term, const ErrorCodes::VorlanError& error);
/// Hides the spinner; the confirmation popup "success" with the body term.
void ShowSuccess(std::string_view bodyTerm);
/// The translated term with {0}, {1}... replaced by the arguments in one pass, so that what a
/// player wrote in an argument is never read as a placeholder.
std::string FormatTerm(std::string_view term, std::initializer_list<std::string_view> arguments);
/// Shows the busy spinner.
void ShowSpinner();
/// Hides the spinner; the error popup "error" with this body.
void ShowError(const std::string& body);
/// Hides the spinner; a confirmation popup with this title and body.
void ShowConfirmation(const std::string& title, const std::string& body);
/// Sets a text that the scene may leave out.
void SetText(const Ref<Text>& text, std::string value);
/// Fills a yes-or-no question about a player: its title term, its body, and the two answers.
void FillQuestion(const Ref<Text>& title, std::string_view titleTerm, const Ref<Text>& body,
                  std::string bodyText, const Ref<Text>& yes, const Ref<Text>& no);

} // namespace Vorlan::SocialMessages
