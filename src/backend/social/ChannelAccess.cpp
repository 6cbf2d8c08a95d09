/*
 * Decides from a channel's name and the database whether a player may read a channel or publish on
 * it. The name's prefix picks the rule, and a name that fits no rule is refused. Publishing on a
 * personal channel has a rule of its own, while on other channels it needs the right to read; only
 * then is the payload examined. A refusal is a text with the reason, and an empty optional means
 * permission. Nothing is cached, so a changed friendship, membership or block list counts from the
 * next call.
 */
#include "backend/social/ChannelAccess.h"

#include "backend/Players.h"

#include "shared/Messaging/SharedMessagingUtils.h"
#include "shared/SharedGameConsts.h"

#include "engine/base/Strings.h"

#include <algorithm>

namespace Vorlan::Backend::ChannelAccess {
namespace {

namespace Consts = ClientServerShared::SharedGameConsts;
namespace Messaging = ClientServerShared::Messaging;

const std::string presenceSuffix = "-pnpres";
const std::string personalPrefix = "player-";
const std::string friendPrefix = "friend-";
const std::string clanPrefix = "clanchat-";

/// The other player of a friend channel that the caller is part of, when the channel is named
/// exactly as both friends build it.
std::optional<std::string> FriendOnChannel(const Caller& caller, const std::string& channel) {
    if (!channel.starts_with(friendPrefix))
        return std::nullopt;
    // For caller "A1", the channel "friend-A1-B2" leaves the pair "A1-B2" and gives "B2". The dash
    // is part of both comparisons, so that "A1" does not match a pair starting with "A12-".
    const std::string pair = channel.substr(friendPrefix.size());
    const std::string& own = caller.masterId;
    std::string other;
    if (pair.starts_with(own + "-"))
        other = pair.substr(own.size() + 1);
    else if (pair.ends_with("-" + own))
        other = pair.substr(0, pair.size() - own.size() - 1);
    else
        return std::nullopt;
    // Having the caller's id at one end is not enough: the name is rebuilt from both ids, and any
    // spelling other than the one GetFriendChannelID gives is refused.
    if (Messaging::SharedMessagingUtils::GetFriendChannelID(own, other) != channel)
        return std::nullopt;
    return other;
}

/// Both sides hold the friendship untagged, which only an accepted invite gives.
bool AreFriends(Backend::State& state, const std::string& a, const std::string& b) {
    // The query looks for one row in each direction. If one side's row is missing or carries tags,
    // the count is 1 and the two are not friends.
    return state.db
               .QueryOne("SELECT COUNT(*) FROM friends WHERE tags = '[]' AND "
                         "((master_id = ? AND friend_id = ?) OR (master_id = ? AND friend_id = ?))",
                         {a, b, b, a})
               ->Int(0) == 2;
}

// A missing key and a value of another type both give an empty text, so callers need not tell them
// apart.
std::string Text(const Json& payload, std::string_view key) {
    const Json* value = payload.Find(key);
    return value && value->IsString() ? value->AsString() : std::string();
}

std::optional<std::string> RefuseSignal(const Caller& caller, const Json& payload) {
    // The size is tested before the first item is read below. Further texts after the second are
    // allowed.
    if (!payload.IsArray() || payload.Items().size() < 2 ||
        !std::all_of(payload.Items().begin(), payload.Items().end(),
                     [](const Json& item) { return item.IsString(); }))
        return "A signal is an array of texts";
    if (payload.Items()[0].AsString() != caller.titleId)
        return "The signal names another sender";
    return std::nullopt;
}

std::optional<std::string> RefuseMessage(const Caller& caller, const Json& payload) {
    if (!payload.IsObject())
        return "A message is an object";
    if (Text(payload, Consts::PN_PAYLOAD_PLAYER_ID_KEY) != caller.titleId)
        return "The message names another sender";
    // The type travels as a number written in text. When it does not parse, the optional is empty
    // and equals none of the clan notice types.
    const std::optional<int> type = Strings::ParseInt(Text(payload, Consts::PN_PAYLOAD_TYPE_KEY));
    using Messaging::MessageType;
    if (type == int(MessageType::JoinClan) || type == int(MessageType::LeaveClan) ||
        type == int(MessageType::ClanCreated))
        return "Clan notices come from the backend";
    if (const Json* text = payload.Find("msg")) {
        if (!text->IsString())
            return "The message text is not a text";
        // The limit counts characters of the decoded text, not bytes of what was sent. Validity is
        // tested first, so that only well-formed UTF-8 gets counted.
        const std::string decoded =
            Messaging::SharedMessagingUtils::DecodeMessage(text->AsString());
        if (!Strings::IsValidUtf8(decoded) ||
            Strings::CharacterCount(decoded) > size_t(Consts::MAX_TEXT_MESSAGE_LENGTH))
            return "The message text is too long";
    }
    return std::nullopt;
}

} // namespace

bool Blocks(Backend::State& state, const std::string& blocker, const std::string& blocked) {
    const std::optional<std::string> list =
        Players::UserData(state, blocker, true, "blocked-players");
    if (!list)
        return false;
    // The list is one text with ids between commas. Comparing split entries keeps "12" from being
    // found inside "123,45".
    const std::vector<std::string> ids = Strings::Split(*list, ',');
    return std::find(ids.begin(), ids.end(), blocked) != ids.end();
}

bool MayRead(Backend::State& state, const Caller& caller, std::string channel) {
    // Presence follows the rule of its base channel, so the suffix is cut from this function's own
    // copy of the name before any prefix is examined.
    if (channel.ends_with(presenceSuffix))
        channel.resize(channel.size() - presenceSuffix.size());
    if (channel.starts_with(personalPrefix))
        return channel == Messaging::SharedMessagingUtils::GetPersonalChannelID(caller.masterId);
    if (const std::optional<std::string> other = FriendOnChannel(caller, channel))
        return AreFriends(state, caller.masterId, *other);
    // Clan membership is stored under the title id, whereas personal and friend channels are named
    // by master ids. Using the wrong one here would find no row.
    if (channel.starts_with(clanPrefix))
        return state.db
            .QueryOne("SELECT 1 FROM group_members WHERE group_id = ? AND entity_id = ?",
                      {channel.substr(clanPrefix.size()), caller.titleId})
            .has_value();
    return false;
}

std::optional<std::string> RefusePublish(Backend::State& state, const Caller& caller,
                                         const std::string& channel, const Json& payload,
                                         bool signal) {
    if (channel.ends_with(presenceSuffix))
        return "Presence is written by the service";
    // This case must come before MayRead, which would refuse everyone but the owner. The owner's
    // block list is the one consulted, and owners writing to themselves skip it.
    if (channel.starts_with(personalPrefix)) {
        const std::string owner = channel.substr(personalPrefix.size());
        if (!Players::ByMasterId(state, owner))
            return "No such player";
        if (owner != caller.masterId && Blocks(state, owner, caller.masterId))
            return "The player has blocked the sender";
    } else if (!MayRead(state, caller, channel)) {
        return "Not a member of the channel";
    }
    // The signal flag chooses only the payload's expected shape; the channel rules above are the
    // same for both.
    return signal ? RefuseSignal(caller, payload) : RefuseMessage(caller, payload);
}

} // namespace Vorlan::Backend::ChannelAccess
