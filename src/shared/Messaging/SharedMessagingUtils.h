#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace ClientServerShared::Messaging {

enum class MessageType {
    Unknown = 0,
    ChatTextMessage = 1,
    Emoji = 2,
    JoinClan = 3,
    LeaveClan = 4,
    ClanCreated = 5
};

enum class SignalType {
    Unknown = 0,
    FriendInviteAccepted = 1,
    FriendInvite = 2,
    ReferredFriendAccepted = 3,
    RemovedFriend = 4
};

/// Channel names and payloads, built the same way by the game and the server functions.
namespace SharedMessagingUtils {

/// {"messagetype": the type as a decimal, "playerid": the id}.
std::map<std::string, std::string> GenerateBaseMessage(MessageType type, std::string_view playerID);
/// Standard Base64 of the text's bytes.
std::string EncodeMessage(std::string_view message);
/// The decoded text; the input unchanged when it is not Base64 of UTF-8.
std::string DecodeMessage(std::string_view message);
/// "player-{id}", with the master player id.
std::string GetPersonalChannelID(std::string_view playerID);
/// "friend-{a}-{b}" with the two master player ids sorted, so that both build the same name.
std::string GetFriendChannelID(std::string_view ourID, std::string_view friendPlayerID);
/// "clanchat-{group id}".
std::string GetClanChannelID(std::string_view clanID);
/// Whole Unix seconds times 10,000,000.
int64_t CurrentTimeToken();

} // namespace SharedMessagingUtils
} // namespace ClientServerShared::Messaging
