/*
 * Gives both sides one spelling of the server functions' names and one record type per shape of
 * arguments. A caller sends a name constant as the function's name and the matching record's
 * members as its parameter map. Some records serve several functions, so a key added to one of
 * those reaches all the functions that use it.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Vorlan {
// A forward declaration is enough because Describe takes Fields by reference; the source file that
// calls it includes the full header.
class Fields;
}

/// The server functions by name, and the argument map that each takes, with its keys in the order
/// in which a caller adds them. Both the game and the backend read and write these.
namespace ClientServerShared::ServerFunctions {

// These values travel in requests, so changing one breaks callers built with the old text.
// `inline` lets many sources include the header while sharing one definition.
inline constexpr std::string_view NewPlayerInitialize = "NewPlayerInitialize";
inline constexpr std::string_view UpdateDisplayName = "UpdateDisplayName";
inline constexpr std::string_view UpdateAvatarURL = "UpdateAvatarURL";
inline constexpr std::string_view DeleteAccount = "DeleteAccount";
inline constexpr std::string_view BlockPlayer = "BlockPlayer";
inline constexpr std::string_view GrantDefaultEquipment = "GrantDefaultEquipment";
inline constexpr std::string_view UpgradeContainer = "UpgradeContainer";
inline constexpr std::string_view CheckRewardClaimState = "CheckRewardClaimState";
inline constexpr std::string_view StartNewAvailableDailyRewardEvent =
    "StartNewAvailableDailyRewardEvent";
inline constexpr std::string_view MailClaimGift = "MailClaimGift";
inline constexpr std::string_view SendFriendRequest = "SendFriendRequest";
inline constexpr std::string_view AddTwoFriendsOnReferral = "AddTwoFriendsOnReferral";
inline constexpr std::string_view AcceptFriendRequest = "AcceptFriendRequest";
inline constexpr std::string_view RejectFriendRequest = "RejectFriendRequest";
inline constexpr std::string_view RemoveFriend = "RemoveFriend";
inline constexpr std::string_view RetractFriendRequest = "RetractFriendRequest";
inline constexpr std::string_view ClanCreated = "ClanCreated";
inline constexpr std::string_view JoinClan = "JoinClan";
inline constexpr std::string_view LeaveClan = "LeaveClan";
inline constexpr std::string_view GetSuggestedClans = "GetSuggestedClans";

/// NewPlayerInitialize, GrantDefaultEquipment and StartNewAvailableDailyRewardEvent.
struct TitleDataVersionArguments {
    void Describe(Vorlan::Fields& fields);
    // An optional keeps "not set" apart from an empty string.
    std::optional<std::string> titleDataVersion;
};

struct UpdateDisplayNameArguments {
    void Describe(Vorlan::Fields& fields);
    std::optional<std::string> newDisplayName;
};

struct UpdateAvatarURLArguments {
    void Describe(Vorlan::Fields& fields);
    std::optional<std::string> newAvatarURL;
};

/// DeleteAccount (the caller's own id), BlockPlayer and the six friend functions.
struct FriendArguments {
    void Describe(Vorlan::Fields& fields);
    std::optional<std::string> friendPlayFabId;
};

struct UpgradeContainerArguments {
    void Describe(Vorlan::Fields& fields);
    std::optional<std::string> titleDataVersion;
    std::optional<std::string> containerID;
};

struct CheckRewardClaimStateArguments {
    void Describe(Vorlan::Fields& fields);
    std::optional<std::string> titleDataVersion;
    std::optional<std::string> rewardType;
};

struct MailClaimGiftArguments {
    void Describe(Vorlan::Fields& fields);
    std::optional<std::string> titleDataVersion;
    std::optional<std::string> mailID;
};

struct ClanCreatedArguments {
    void Describe(Vorlan::Fields& fields);
    // The members are independently optional, so a record can be partly filled. A member added
    // here also needs a line in Describe, or it never enters the argument map.
    std::optional<std::string> clanName, description, badgeID, continentCode, countryCode, language;
};

/// JoinClan and LeaveClan.
struct ClanArguments {
    void Describe(Vorlan::Fields& fields);
    std::optional<std::string> clanID;
};

struct GetSuggestedClansArguments {
    void Describe(Vorlan::Fields& fields);
    // These three keys also appear in ClanCreatedArguments and are repeated there, not shared, so
    // a renamed key has to change in both records.
    std::optional<std::string> continentCode, countryCode, language;
};

} // namespace ClientServerShared::ServerFunctions
