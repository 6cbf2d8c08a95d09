/*
 * Asks the backend for clans to suggest, giving it the player's country, continent and language,
 * and turns the text of the reply into clan values. PlaceArguments builds the request and
 * ProcessClanJSON reads the answer. Each clan read goes into the shared cache before the caller
 * receives the list.
 */
#include "game/social/clans/SuggestedClans.h"

#include "game/core/Service.h"
#include "game/online/BackendCalls.h"
#include "game/online/ProfileService.h"
#include "game/social/clans/ClanCache.h"

#include "engine/base/Log.h"
#include "engine/ui/Localization.h"

namespace Vorlan::Social {

using ClientServerShared::ErrorHandling::VorlanErrorCode;
using ErrorCodes::VorlanError;

Json SuggestedClans::PlaceArguments() {
    // These values are sent when there is no profile service or no local profile, so the request
    // has a country and a continent in either case.
    CountryCode country = CountryCode::US;
    ContinentCode continent = ContinentCode::NA;
    if (const Ref<ProfileService> profiles = Service<ProfileService>::Get())
        if (const VorlanProfilePtr& profile = profiles->LocalProfile()) {
            country = profile->CountryCode();
            continent = profile->ContinentCode();
        }
    return {{"continentCode", std::string(ToString(continent))},
            {"countryCode", std::string(ToString(country))},
            {"language", Localization::CurrentLanguage()}};
}

void SuggestedClans::GetSuggestedClans(Callback<const std::vector<VorlanClan>&> onSuccess,
                                       OnFailure onFailure) {
    BackendCalls::CallServerFunction(
        "GetSuggestedClans", PlaceArguments(), "AzureRequest: GetSuggestedClans",
        {this,
         [this, onSuccess, onFailure](const VorlanServerResponse& reply) {
             // Reading is all or nothing: one bad record fails the whole reply, and then nothing
             // from it reaches the cache.
             const std::optional<std::vector<VorlanClan>> clans =
                 ProcessClanJSON(reply.Data().value_or(""));
             if (!clans) {
                 Log::Error("response ERROR = the suggested clans are not a list of clans");
                 onFailure(VorlanError(VorlanErrorCode::NoSuggestedClansFound));
                 return;
             }
             // The suggestions know a clan's description and badge, which its group record
             // lacks: keep them for when the player joins one.
             for (const VorlanClan& clan : *clans)
                 _clanCache.Keep(clan);
             // The cache is filled by now, so the caller can look up these clans from inside its
             // callback.
             onSuccess(*clans);
         }},
        {this,
         [onFailure](const VorlanError& error) {
             Log::Error("response ERROR = {}", error.ToString());
             onFailure(error);
         }},
        {.logRefusal = false});
}

} // namespace Vorlan::Social
