/*
 * Turns an error into a short tag or a longer log line. Both forms test the game's code first,
 * then the backend's, and fall back to a fixed text when neither is set.
 */
#include "game/online/VorlanError.h"

#include "engine/base/EnumNames.h"

#include <fmt/core.h>

namespace Vorlan::ErrorCodes {

std::string VorlanError::PrettyErrorCode() const {
    if (VorlanErrorCode)
        return "vc-" + std::string(NameOf(*VorlanErrorCode));
    if (PlayFabErrorCode)
        return "pf-" + PlayFab::ErrorName(*PlayFabErrorCode);
    return "noerror";
}

std::string VorlanError::ToString() const {
    if (VorlanErrorCode)
        return fmt::format("VorlanError: code {}({})", int(*VorlanErrorCode),
                           NameOf(*VorlanErrorCode));
    // The message is printed just beside a backend code; an absent or empty one falls to the
    // shorter form below, which avoids a dangling "message:".
    if (PlayFabErrorCode && ErrorMessage && !ErrorMessage->empty())
        return fmt::format("VorlanError: playfabCode {}({}), message: {}", int(*PlayFabErrorCode),
                           PlayFab::ErrorName(*PlayFabErrorCode), *ErrorMessage);
    if (PlayFabErrorCode)
        return fmt::format("VorlanError: playfabCode {}({})", int(*PlayFabErrorCode),
                           PlayFab::ErrorName(*PlayFabErrorCode));
    return "VorlanError: No error?";
}

} // namespace Vorlan::ErrorCodes
