#include "game/online/VorlanServerResponse.h"

#include "shared/DeserializedVorlanMessage.h"

namespace Vorlan {

using Error = ErrorCodes::VorlanError;
using GameCode = Error::GameCode;

VorlanServerResponse::VorlanServerResponse(const Json& result) {
    if (result["FunctionResultTooLarge"].IsBool() && result["FunctionResultTooLarge"].AsBool()) {
        _vorlanError = Error(GameCode::FunctionResultToLarge);
        return;
    }
    DeserializedVorlanMessage reply;
    try {
        const Json& message = result["FunctionResult"];
        // Some hosts hand the result over as the JSON text of the record.
        reply = DeserializedVorlanMessage::FromJson(
            message.IsString() ? Json::Parse(message.AsString()) : message);
    } catch (const JsonError& error) {
        _vorlanError = Error(GameCode::Unknown, std::string("Unreadable reply: ") + error.what());
        return;
    }
    _success = reply.success;
    _hardCurrencyAwarded = reply.hardCurrencyAwarded;
    if (reply.vorlanErrorCode)
        _vorlanError = Error(GameCode(*reply.vorlanErrorCode), reply.errorMessage.value_or(""));
    if (reply.playFabErrorCode)
        _vorlanError =
            Error(Error::BackendCode(*reply.playFabErrorCode), reply.errorMessage.value_or(""));
    if (_vorlanError && !reply.errorMessage)
        _vorlanError->ErrorMessage.reset();
    // A failure that names no code still needs one, or callers would have nothing to show.
    if (!_success && !_vorlanError)
        _vorlanError = Error(GameCode::Unknown, reply.errorMessage.value_or(""));
    _data = reply.data;
}

} // namespace Vorlan
