/*
 * Binds argument records to the string keys they travel under. A Describe method hands members to
 * the Fields visitor one at a time, so a single listing decides both the keys and their order. The
 * strings are the contract between caller and backend: a C++ member can be renamed freely, its key
 * cannot.
 */
#include "shared/ServerFunctionArguments.h"

#include "engine/base/Fields.h"

namespace ClientServerShared::ServerFunctions {

void TitleDataVersionArguments::Describe(Vorlan::Fields& fields) {
    fields("titleDataVersion", titleDataVersion);
}

void UpdateDisplayNameArguments::Describe(Vorlan::Fields& fields) {
    fields("newDisplayName", newDisplayName);
}

void UpdateAvatarURLArguments::Describe(Vorlan::Fields& fields) {
    fields("newAvatarURL", newAvatarURL);
}

void FriendArguments::Describe(Vorlan::Fields& fields) {
    // The key stays the same whatever the call does with the player; DeleteAccount, for instance,
    // sends the caller's own id under friendPlayFabId.
    fields("friendPlayFabId", friendPlayFabId);
}

void UpgradeContainerArguments::Describe(Vorlan::Fields& fields) {
    // Keep the version ahead of the id, since the listing order is the documented key order.
    fields("titleDataVersion", titleDataVersion);
    fields("containerID", containerID);
}

void CheckRewardClaimStateArguments::Describe(Vorlan::Fields& fields) {
    fields("titleDataVersion", titleDataVersion);
    fields("rewardType", rewardType);
}

void MailClaimGiftArguments::Describe(Vorlan::Fields& fields) {
    fields("titleDataVersion", titleDataVersion);
    fields("mailID", mailID);
}

void ClanCreatedArguments::Describe(Vorlan::Fields& fields) {
    fields("clanName", clanName);
    fields("description", description);
    fields("badgeID", badgeID);
    fields("continentCode", continentCode);
    fields("countryCode", countryCode);
    fields("language", language);
}

void ClanArguments::Describe(Vorlan::Fields& fields) { fields("clanID", clanID); }

void GetSuggestedClansArguments::Describe(Vorlan::Fields& fields) {
    fields("continentCode", continentCode);
    fields("countryCode", countryCode);
    fields("language", language);
}

} // namespace ClientServerShared::ServerFunctions
