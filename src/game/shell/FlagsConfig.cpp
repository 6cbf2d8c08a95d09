/*
 * Turns a country or language code into a flag text in two steps: a fixed table gives the
 * language's country, and the config's own list gives that country's flag. A look-up that fails
 * ends in UnknownFlag, so callers need no case of their own for a missing flag.
 */
#include "game/shell/FlagsConfig.h"

#include "engine/base/Fields.h"
#include "engine/base/Log.h"
#include "game/core/ConfigFinder.h"

#include <array>
#include <utility>

namespace Vorlan {

VORLAN_CONFIG(FlagsConfig);

namespace {

// A country here needs an entry in Flags to show its own flag: "ja" gives "JP", and without a "JP"
// entry GetFlag returns the unknown flag and logs nothing.
constexpr std::array<std::pair<std::string_view, std::string_view>, 12> cLanguageCountries{{
    {"fr-FR", "FR"},
    {"id", "ID"},
    {"en", "GB"},
    {"ko", "KR"},
    {"pl", "PL"},
    {"zh", "CN"},
    {"es", "ES"},
    {"it", "IT"},
    {"ru", "RU"},
    {"de", "DE"},
    {"pt", "PT"},
    {"ja", "JP"},
}};

} // namespace

void FlagsConfig::CountryFlag::Describe(Fields& fields) {
    fields("Country", Country);
    fields("Flag", Flag);
}

void FlagsConfig::Describe(Fields& fields) {
    fields("Flags", Flags);
    fields("UnknownFlag", UnknownFlag);
}

const std::string& FlagsConfig::GetFlag(std::string_view countryCode) const {
    // The first match wins when a country is listed twice. The result refers into this config, so
    // it holds only while Flags is left alone.
    for (const CountryFlag& flag : Flags)
        if (flag.Country == countryCode)
            return flag.Flag;
    return UnknownFlag;
}

std::string_view FlagsConfig::CountryOfLanguage(std::string_view languageCode) {
    for (const auto& [language, country] : cLanguageCountries)
        if (language == languageCode)
            return country;
    return {};
}

const std::string& FlagsConfig::GetFlagFromLanguage(std::string_view languageCode) const {
    const std::string_view country = CountryOfLanguage(languageCode);
    if (country.empty()) {
        Log::Error("No flag set up for the language code '{}'", languageCode);
        return UnknownFlag;
    }
    return GetFlag(country);
}

const FlagsConfig* FlagsConfig::Find() {
    const ConfigFinder* finder = ConfigFinder::Instance();
    // Null while there is no config finder, so callers test the result.
    return finder ? finder->FlagsConfig() : nullptr;
}

} // namespace Vorlan
