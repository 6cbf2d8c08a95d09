/*
 * Builds two values for backend calls without touching any state: a readable text for an error
 * code, and the request block that says which parts of the player's data a reply should carry.
 */
#include "game/online/PlayfabUtils.h"

namespace Vorlan::PlayfabUtils {

std::string ErrorMessageFromCode(PlayFab::ErrorCode code) {
    // Two codes have a sentence of their own. The others fall through to a text that carries the
    // code's name in both places: a code named Foo gives "Error 'Foo'", a line break, then "code
    // Foo".
    if (code == PlayFab::ErrorCode::AccountNotFound)
        return "No account with that name has been found";
    if (code == PlayFab::ErrorCode::UsersAlreadyFriends)
        return "You are already friends with this user";
    const std::string name = PlayFab::ErrorName(code);
    return "Error '" + name + "' \n code " + name;
}

// The key lists are null, which filters nothing, so the parts switched on come back whole. Code
// that reads a part of the reply depends on its flag here, so check the readers before turning one
// off.
Json PlayerCombinedInfoRequestParams() {
    return {{"GetPlayerProfile", true},
            {"GetTitleData", true},
            {"GetUserAccountInfo", true},
            {"GetUserData", true},
            {"GetUserInventory", true},
            {"GetUserReadOnlyData", true},
            {"GetUserVirtualCurrency", true},
            {"GetCharacterInventories", false},
            {"GetCharacterList", false},
            {"GetPlayerStatistics", false},
            {"UserDataKeys", nullptr},
            {"UserReadOnlyDataKeys", nullptr},
            {"TitleDataKeys", nullptr},
            {"PlayerStatisticNames", nullptr},
            {"ProfileConstraints",
             {{"ShowDisplayName", true},
              {"ShowAvatarUrl", true},
              {"ShowLastLogin", true},
              {"ShowLocations", true},
              {"ShowCreated", false},
              {"ShowTags", false},
              {"ShowStatistics", false},
              {"ShowBannedUntil", false},
              {"ShowCampaignAttributions", false},
              {"ShowContactEmailAddresses", false},
              {"ShowExperimentVariants", false},
              {"ShowLinkedAccounts", false},
              {"ShowMemberships", false},
              {"ShowOrigination", false},
              {"ShowPushNotificationRegistrations", false},
              {"ShowTotalValueToDateInUsd", false},
              {"ShowValuesToDate", false}}}};
}

} // namespace Vorlan::PlayfabUtils
