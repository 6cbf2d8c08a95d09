#pragma once

#include "engine/base/Json.h"

#include <string>
#include <string_view>

namespace Vorlan::PlayFab {

/// The backend's error codes that the game tells apart. Others keep their number.
enum class ErrorCode : int {
    Unknown = 1,
    ConnectionError = 2,
    InvalidParams = 1000,
    AccountNotFound = 1001,
    AccountBanned = 1002,
    AccountAlreadyLinked = 1011,
    LinkedAccountAlreadyClaimed = 1012,
    InvalidFacebookToken = 1013,
    AccountNotLinked = 1014,
    ContainerNotOwned = 1018,
    KeyNotOwned = 1019,
    InvalidGoogleToken = 1026,
    NameNotAvailable = 1058,
    NotAuthenticated = 1074,
    APINotEnabledForGameClientAccess = 1082,
    InvalidSharedGroupId = 1088,
    NotAuthorized = 1089,
    InvalidSessionTicket = 1100,
    InternalServerError = 1110,
    LinkedDeviceAlreadyClaimed = 1118,
    DeviceAlreadyLinked = 1119,
    DeviceNotLinked = 1120,
    ServiceUnavailable = 1123,
    DownstreamServiceUnavailable = 1127,
    ConcurrentEditError = 1133,
    FacebookAPIError = 1143,
    UsersAlreadyFriends = 1183,
    APIClientRequestRateLimitExceeded = 1199,
    ProfaneDisplayName = 1234,
    GoogleOAuthError = 1271,
    AccountDeleted = 1322,
    EntityTokenInvalid = 1335,
    EntityTokenExpired = 1336,
    EntityProfileVersionMismatch = 1352,
    EntityIsAlreadyMember = 1359,
};

/// The code's name, or its number as text for one that is not listed.
std::string ErrorName(int code);
inline std::string ErrorName(ErrorCode code) { return ErrorName(int(code)); }
/// The code of a name, as the service sends it; Unknown for a name that is not listed.
ErrorCode ErrorCodeFromName(std::string_view name);

/// A call that failed: no answer, an error answer, or an answer that is not what was asked.
struct Error {
    int httpCode = 0; ///< 0 when no answer came.
    std::string httpStatus;
    ErrorCode errorCode = ErrorCode::Unknown;
    std::string errorName;
    std::string errorMessage; ///< The short message.
    Json errorDetails;
    std::string apiPath; ///< The call that failed, such as "Client/GetTitleData".

    /// The full report for the log: the call, the code and every message. It carries nothing of
    /// the session.
    std::string GenerateErrorReport() const;

    static Error Make(ErrorCode code, std::string message, std::string apiPath = {});
};

} // namespace Vorlan::PlayFab
