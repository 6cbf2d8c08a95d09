#pragma once

#include "game/online/VorlanServerResponse.h"

#include "engine/base/Callback.h"
#include "engine/base/Json.h"

#include <string_view>

/// The two shapes of every backend request: a server function and a plain client call. Each
/// writes its request line on the "Network" log filter, sends through the game's services, and
/// hands the caller's callbacks what came back; either callback may be empty.
namespace Vorlan::BackendCalls {

using OnResponse = Callback<const VorlanServerResponse&>;
using OnFailure = Callback<const ErrorCodes::VorlanError&>;

struct FunctionOptions {
    /// Logs "The {0} function took {1} to complete" when the result arrives.
    bool logTiming = false;
    /// Logs "Result: " with the function's result after the timing line.
    bool logResult = false;
    /// Logs "Opps Something went wrong: " with the error when the function refuses.
    bool logRefusal = true;
};

/// Runs a server function as the logged-in player. `onSuccess` gets the response when it says
/// success; otherwise `onFailure` gets its error, or the transport's error. An empty request line
/// is not logged.
void CallServerFunction(std::string_view functionName, Json arguments, std::string_view requestLine,
                        OnResponse onSuccess, OnFailure onFailure, FunctionOptions options = {});

/// Sends a plain client call (a "Client/...", "Profile/..." or other path). A failure reaches
/// `onError` as the service's error, and is logged with its full report unless told not to.
void CallPlayFab(std::string_view path, Json request, std::string_view requestLine,
                 Callback<const Json&> onResult, Callback<const PlayFab::Error&> onError,
                 bool logFailure = true);

} // namespace Vorlan::BackendCalls
