#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Vorlan {
class Fields;
class Json;
} // namespace Vorlan

/// What every server function returns as its result. A reply that leaves out both codes reads as
/// the backend's code 1 (Unknown); a code sent as null clears it.
struct DeserializedVorlanMessage {
    void Describe(Vorlan::Fields& fields);

    /// Throws `Vorlan::JsonError` when the value is not such a reply.
    static DeserializedVorlanMessage FromJson(const Vorlan::Json& json);
    /// Indented, nulls included.
    std::string ToJsonText() const;

    bool success = false;
    std::optional<int> vorlanErrorCode = 0;
    std::optional<int> playFabErrorCode = 1;
    std::optional<std::string> errorMessage;
    /// The JSON text of the function's own result record.
    std::optional<std::string> data;
    int hardCurrencyAwarded = 0;
};
