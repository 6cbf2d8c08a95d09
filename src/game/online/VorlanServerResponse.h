#pragma once

#include "game/online/VorlanError.h"

#include "engine/base/Json.h"

#include <optional>
#include <string>

namespace Vorlan {

/// What a server function answered, read once from the backend's execution result.
class VorlanServerResponse {
public:
    /// `result` is the answer of a function execution: its "FunctionResult" and
    /// "FunctionResultTooLarge". A result that is not a reply record is a failure with the
    /// game's code `Unknown`.
    explicit VorlanServerResponse(const Json& result);

    bool Success() const { return _success; }
    /// Callers look at this only on failure: a successful reply may carry the backend's code 1.
    const std::optional<ErrorCodes::VorlanError>& VorlanError() const { return _vorlanError; }
    const std::optional<std::string>& Data() const { return _data; }
    int HardCurrencyAwarded() const { return _hardCurrencyAwarded; }

private:
    bool _success = false;
    std::optional<ErrorCodes::VorlanError> _vorlanError;
    std::optional<std::string> _data;
    int _hardCurrencyAwarded = 0;
};

} // namespace Vorlan
