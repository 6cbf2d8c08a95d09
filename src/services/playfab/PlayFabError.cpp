/*
 * Translates between the backend's error numbers and names, and builds and prints the Error that
 * failed calls hand to their callers. One table serves both directions of the translation; Make
 * and the report both use it to name a code.
 */
#include "services/playfab/PlayFabError.h"

#include <fmt/core.h>

#include <utility>

namespace Vorlan::PlayFab {
namespace {

// A code added to the enum needs a row here too. Without one, ErrorName gives its number and
// ErrorCodeFromName doesn't find it.
constexpr std::pair<ErrorCode, std::string_view> names[] = {
    {ErrorCode::Unknown, "Unknown"},
    {ErrorCode::ConnectionError, "ConnectionError"},
    {ErrorCode::InvalidParams, "InvalidParams"},
    {ErrorCode::AccountNotFound, "AccountNotFound"},
    {ErrorCode::AccountBanned, "AccountBanned"},
    {ErrorCode::AccountAlreadyLinked, "AccountAlreadyLinked"},
    {ErrorCode::LinkedAccountAlreadyClaimed, "LinkedAccountAlreadyClaimed"},
    {ErrorCode::InvalidFacebookToken, "InvalidFacebookToken"},
    {ErrorCode::AccountNotLinked, "AccountNotLinked"},
    {ErrorCode::ContainerNotOwned, "ContainerNotOwned"},
    {ErrorCode::KeyNotOwned, "KeyNotOwned"},
    {ErrorCode::InvalidGoogleToken, "InvalidGoogleToken"},
    {ErrorCode::NameNotAvailable, "NameNotAvailable"},
    {ErrorCode::NotAuthenticated, "NotAuthenticated"},
    {ErrorCode::APINotEnabledForGameClientAccess, "APINotEnabledForGameClientAccess"},
    {ErrorCode::InvalidSharedGroupId, "InvalidSharedGroupId"},
    {ErrorCode::NotAuthorized, "NotAuthorized"},
    {ErrorCode::InvalidSessionTicket, "InvalidSessionTicket"},
    {ErrorCode::InternalServerError, "InternalServerError"},
    {ErrorCode::LinkedDeviceAlreadyClaimed, "LinkedDeviceAlreadyClaimed"},
    {ErrorCode::DeviceAlreadyLinked, "DeviceAlreadyLinked"},
    {ErrorCode::DeviceNotLinked, "DeviceNotLinked"},
    {ErrorCode::ServiceUnavailable, "ServiceUnavailable"},
    {ErrorCode::DownstreamServiceUnavailable, "DownstreamServiceUnavailable"},
    {ErrorCode::ConcurrentEditError, "ConcurrentEditError"},
    {ErrorCode::FacebookAPIError, "FacebookAPIError"},
    {ErrorCode::UsersAlreadyFriends, "UsersAlreadyFriends"},
    {ErrorCode::APIClientRequestRateLimitExceeded, "APIClientRequestRateLimitExceeded"},
    {ErrorCode::ProfaneDisplayName, "ProfaneDisplayName"},
    {ErrorCode::GoogleOAuthError, "GoogleOAuthError"},
    {ErrorCode::AccountDeleted, "AccountDeleted"},
    {ErrorCode::EntityTokenInvalid, "EntityTokenInvalid"},
    {ErrorCode::EntityTokenExpired, "EntityTokenExpired"},
    {ErrorCode::EntityProfileVersionMismatch, "EntityProfileVersionMismatch"},
    {ErrorCode::EntityIsAlreadyMember, "EntityIsAlreadyMember"},
};

} // namespace

// Takes an int so that codes outside the enum can be named as well: 1001 gives "AccountNotFound"
// and 1500 gives "1500".
std::string ErrorName(int code) {
    for (const auto& [known, name] : names)
        if (int(known) == code)
            return std::string(name);
    return std::to_string(code);
}

// Compares the exact text, letter case included. It doesn't read back the numbers that ErrorName
// writes, so "1500" gives Unknown.
ErrorCode ErrorCodeFromName(std::string_view name) {
    for (const auto& [known, knownName] : names)
        if (knownName == name)
            return known;
    return ErrorCode::Unknown;
}

// The first line reads like "Client/GetTitleData 401: NotAuthenticated (1074)", followed by the
// short message if there is one. Empty fields get a substitute: "PlayFab" for the path, "no
// answer" for an httpCode of 0, and the table's name for the code.
std::string Error::GenerateErrorReport() const {
    std::string report =
        fmt::format("{} {}: {} ({})", apiPath.empty() ? "PlayFab" : apiPath,
                    httpCode ? std::to_string(httpCode) : "no answer",
                    errorName.empty() ? ErrorName(errorCode) : errorName, int(errorCode));
    if (!errorMessage.empty())
        report += " " + errorMessage;
    // Each field holds either a list of messages or a single one. A single value is wrapped in a
    // vector so that one loop serves both: {"Email": ["a", "b"]} adds the lines "Email: a" and
    // "Email: b". Values that are not text are skipped.
    if (errorDetails.IsObject())
        for (const Json::Member& field : errorDetails.Members())
            for (const Json& message :
                 field.value.IsArray() ? field.value.Items() : std::vector<Json>{field.value})
                if (message.IsString())
                    report += fmt::format("\n{}: {}", field.key, message.AsString());
    return report;
}

// Sets the name from the code, so the two agree; fields not given here keep their defaults.
Error Error::Make(ErrorCode code, std::string message, std::string apiPath) {
    Error error;
    error.errorCode = code;
    error.errorName = ErrorName(code);
    error.errorMessage = std::move(message);
    error.apiPath = std::move(apiPath);
    return error;
}

} // namespace Vorlan::PlayFab
