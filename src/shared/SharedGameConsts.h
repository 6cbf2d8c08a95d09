#pragma once

#include "shared/AvatarType.h"
#include "shared/CurrencyType.h"

#include <string_view>

/// Limits and keys that the game and the server functions must agree on.
namespace ClientServerShared::SharedGameConsts {

inline constexpr std::string_view PN_PAYLOAD_TYPE_KEY = "messagetype";
inline constexpr std::string_view PN_PAYLOAD_PLAYER_ID_KEY = "playerid";
inline constexpr int MAX_TEXT_MESSAGE_LENGTH = 200;
/// Friends, received invites and sent invites together.
inline constexpr int MAX_FRIENDS = 25;
inline constexpr int MAX_CLAN_MEMEBERS = 25;
inline constexpr CurrencyType FRIEND_REFERAL_AWARD_TYPE = CurrencyType::HC;
inline constexpr int FRIEND_REFERAL_AWARD_AMOUNT = 5;
inline constexpr std::string_view PLAYFAB_HARD_CURRENCY_KEY = "HC";
inline constexpr std::string_view PLAYFAB_SOFT_CURRENCY_KEY = "SC";
/// The order in which a player's picture is tried.
inline constexpr AvatarType DEFAULT_AVATAR_TYPE = AvatarType::FBProfilePic;
inline constexpr AvatarType FALLBACK_AVATAR_TYPE = AvatarType::Generated;
inline constexpr int NAME_CHANGE_MAX = 1;
/// A valid name is at least this long, and shorter than the maximum.
inline constexpr int MIN_USERNAME_LENGTH = 3;
inline constexpr int MAX_USERNAME_LENGTH = 12;
/// The player-data keys, in the player's data and in its read-only data.
inline constexpr std::string_view READONLY_PLAYER_DATA_KEY = "data";
inline constexpr std::string_view PLAYER_DATA_KEY = "data";
inline constexpr int MINS_UNTIL_OFFLINE = 10;

} // namespace ClientServerShared::SharedGameConsts
