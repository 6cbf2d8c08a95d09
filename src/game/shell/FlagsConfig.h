#pragma once

#include "engine/content/ConfigAsset.h"

#include <string>
#include <string_view>
#include <vector>

namespace Vorlan {

/// The flag of each country, as a text that the emoji font draws, and the country of each of the
/// game's languages. The avatar widget and the language rows show them.
class FlagsConfig : public ConfigAsset {
public:
    struct CountryFlag {
        std::string Country; ///< Two capital letters, as the backend writes countries.
        std::string Flag;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;

    /// The flag of a country, or the unknown flag when there is none.
    const std::string& GetFlag(std::string_view countryCode) const;
    /// The flag of a language's country; a code the game does not know logs an error and gives
    /// the unknown flag.
    const std::string& GetFlagFromLanguage(std::string_view languageCode) const;
    /// The country of a language code, exactly as written ("fr-FR", not "fr"); empty for none.
    static std::string_view CountryOfLanguage(std::string_view languageCode);

    /// The config that the config finder points to.
    static const FlagsConfig* Find();

    std::vector<CountryFlag> Flags;
    std::string UnknownFlag = "\U0001F3F3";
};

} // namespace Vorlan
