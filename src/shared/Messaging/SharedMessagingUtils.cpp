#include "shared/Messaging/SharedMessagingUtils.h"

#include "engine/base/DateTime.h"
#include "engine/base/Strings.h"

namespace ClientServerShared::Messaging::SharedMessagingUtils {
namespace {

constexpr std::string_view alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

} // namespace

std::map<std::string, std::string> GenerateBaseMessage(MessageType type,
                                                       std::string_view playerID) {
    return {{"messagetype", std::to_string(int(type))}, {"playerid", std::string(playerID)}};
}

std::string EncodeMessage(std::string_view message) {
    std::string encoded;
    for (size_t i = 0; i < message.size(); i += 3) {
        uint32_t group = uint32_t(uint8_t(message[i])) << 16;
        if (i + 1 < message.size())
            group |= uint32_t(uint8_t(message[i + 1])) << 8;
        if (i + 2 < message.size())
            group |= uint8_t(message[i + 2]);
        encoded += alphabet[(group >> 18) & 63];
        encoded += alphabet[(group >> 12) & 63];
        encoded += i + 1 < message.size() ? alphabet[(group >> 6) & 63] : '=';
        encoded += i + 2 < message.size() ? alphabet[group & 63] : '=';
    }
    return encoded;
}

std::string DecodeMessage(std::string_view message) {
    if (message.size() % 4 != 0)
        return std::string(message);
    std::string decoded;
    for (size_t i = 0; i < message.size(); i += 4) {
        uint32_t group = 0;
        int padding = 0;
        for (size_t j = 0; j < 4; ++j) {
            const char c = message[i + j];
            const size_t value = alphabet.find(c);
            if (c == '=' && i + 4 == message.size() && j >= 2) {
                ++padding;
                group <<= 6;
            } else if (value == alphabet.npos || padding > 0) {
                return std::string(message);
            } else {
                group = (group << 6) | uint32_t(value);
            }
        }
        decoded += char((group >> 16) & 255);
        if (padding < 2)
            decoded += char((group >> 8) & 255);
        if (padding < 1)
            decoded += char(group & 255);
    }
    return Vorlan::Strings::IsValidUtf8(decoded) ? decoded : std::string(message);
}

std::string GetPersonalChannelID(std::string_view playerID) {
    return "player-" + std::string(playerID);
}

std::string GetFriendChannelID(std::string_view ourID, std::string_view friendPlayerID) {
    const bool oursFirst = ourID < friendPlayerID;
    return "friend-" + std::string(oursFirst ? ourID : friendPlayerID) + "-" +
           std::string(oursFirst ? friendPlayerID : ourID);
}

std::string GetClanChannelID(std::string_view clanID) { return "clanchat-" + std::string(clanID); }

int64_t CurrentTimeToken() { return Vorlan::Clock::UtcNow().UnixSeconds() * 10'000'000; }

} // namespace ClientServerShared::Messaging::SharedMessagingUtils
