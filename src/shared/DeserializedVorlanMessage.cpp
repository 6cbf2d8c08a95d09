#include "shared/DeserializedVorlanMessage.h"

#include "engine/base/Fields.h"

void DeserializedVorlanMessage::Describe(Vorlan::Fields& fields) {
    fields("success", success);
    fields("vorlanErrorCode", vorlanErrorCode);
    fields("playFabErrorCode", playFabErrorCode);
    fields("errorMessage", errorMessage);
    fields("data", data);
    fields("hardCurrencyAwarded", hardCurrencyAwarded);
}

DeserializedVorlanMessage DeserializedVorlanMessage::FromJson(const Vorlan::Json& json) {
    if (!json.IsObject())
        throw Vorlan::JsonError("a server function's reply must be an object");
    return Vorlan::FromJson<DeserializedVorlanMessage>(json);
}

std::string DeserializedVorlanMessage::ToJsonText() const {
    return Vorlan::ToJson(*this).DumpIndented();
}
