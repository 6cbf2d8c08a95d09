#pragma once

#include "game/online/VorlanError.h"

#include <initializer_list>
#include <string>
#include <string_view>

/// The answers that the social screens give the player after a request: the spinner goes, then
/// a success or an error popup with the screen's own terms.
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

} // namespace Vorlan::SocialMessages
