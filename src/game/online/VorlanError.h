#pragma once

#include "shared/ErrorHandling/VorlanErrorCode.h"

#include "services/playfab/PlayFabError.h"

#include <optional>
#include <string>

namespace Vorlan::ErrorCodes {

/// The error of every backend operation: the game's own code when one of its rules refused, or
/// the backend's code when the service did. At most one of the two is set.
class VorlanError {
public:
    using GameCode = ClientServerShared::ErrorHandling::VorlanErrorCode;
    using BackendCode = PlayFab::ErrorCode;

    VorlanError() = default;
    explicit VorlanError(GameCode code) : VorlanErrorCode(code) {}
    VorlanError(GameCode code, std::string errorMessage)
        : VorlanErrorCode(code), ErrorMessage(std::move(errorMessage)) {}
    VorlanError(BackendCode code, std::string errorMessage)
        : PlayFabErrorCode(code), ErrorMessage(std::move(errorMessage)) {}
    /// The service's code and its short message; the full report is for the log only.
    explicit VorlanError(const PlayFab::Error& error)
        : PlayFabErrorCode(error.errorCode), ErrorMessage(error.errorMessage) {}

    /// "vc-<game code name>", else "pf-<backend code name>", else "noerror".
    std::string PrettyErrorCode() const;
    /// The form for logs and debug popups.
    std::string ToString() const;

    std::optional<GameCode> VorlanErrorCode;
    std::optional<BackendCode> PlayFabErrorCode;
    std::optional<std::string> ErrorMessage;
};

} // namespace Vorlan::ErrorCodes
