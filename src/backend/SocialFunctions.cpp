/*
 * Keeps friendships, block lists and clans, and answers the calls that read them. The functions in
 * the first table run through `ExecuteFunction`, so they check first, throw `RuleFailure` to
 * refuse, and may count on a refusal undoing their writes. A friendship is two rows, one for each
 * side, whose tags tell an open invite from a confirmed friend; the helpers write and delete both
 * rows together. Friends and blocks are keyed by master id, clan membership by title id. The calls
 * in the second table only read those same rows and shape them as JSON.
 */
#include "backend/Players.h"
#include "backend/ServerFunctions.h"
#include "backend/Tokens.h"

#include "shared/Messaging/SharedMessagingUtils.h"
#include "shared/SharedGameConsts.h"

#include "engine/base/Strings.h"

#include <algorithm>

namespace Vorlan::Backend {
namespace {

using ClientServerShared::ErrorHandling::VorlanErrorCode;
namespace Consts = ClientServerShared::SharedGameConsts;
namespace Messaging = ClientServerShared::Messaging;

// The list is one comma-separated text in the player's read-only data, such as "A,B" for two
// blocked players. `BlockedBy` splits it and `BlockPlayer` joins it, so both must use the same
// separator.
const std::string blockedKey = "blocked-players";

std::vector<std::string> BlockedBy(Backend::State& state, const std::string& masterId) {
    const std::optional<std::string> list = Players::UserData(state, masterId, true, blockedKey);
    return list ? Strings::Split(*list, ',') : std::vector<std::string>();
}

// Looks one way only: it reads the blocker's list. A caller that cares about both directions has
// to ask twice with the ids swapped, as `SendFriendRequest` does.
bool Blocks(Backend::State& state, const std::string& blocker, const std::string& blocked) {
    const std::vector<std::string> list = BlockedBy(state, blocker);
    return std::find(list.begin(), list.end(), blocked) != list.end();
}

/// Friends and invites either way, which all count against the limit.
int64_t FriendCount(Backend::State& state, const std::string& masterId) {
    // `COUNT(*)` gives one row even when nothing matches, so the result is read without a check
    // and is 0 for a player with no entries.
    return state.db.QueryOne("SELECT COUNT(*) FROM friends WHERE master_id = ?", {masterId})
        ->Int(0);
}

/// The owner's tags for the other player, or none when they have no entry.
std::optional<std::string> Tags(Backend::State& state, const std::string& owner,
                                const std::string& other) {
    const std::optional<Row> row = state.db.QueryOne(
        "SELECT tags FROM friends WHERE master_id = ? AND friend_id = ?", {owner, other});
    return row ? std::optional(row->Text(0)) : std::nullopt;
}

// Each side's tags describe the pair as that side sees it. When A invites B, A's row gets
// `pending` and B's gets `unconfirmed`. Both rows are written in one go because `RemovePair`, the
// counts and the tag checks rely on the two existing together.
void SetPair(Backend::State& state, const std::string& a, const std::string& b,
             const std::string& tagsOfA, const std::string& tagsOfB) {
    // The primary key is the pair of ids, so accepting an invite replaces its rows instead of
    // adding more. A replaced row gets a new rowid, which moves the friend to the end of the order
    // that `GetFriendsList` uses.
    const char* sql =
        "INSERT OR REPLACE INTO friends (master_id, friend_id, tags) VALUES (?, ?, ?)";
    state.db.Execute(sql, {a, b, tagsOfA});
    state.db.Execute(sql, {b, a, tagsOfB});
}

// Deletes both directions in one statement and does nothing when there is no pair, which
// `BlockPlayer` relies on when it blocks a stranger.
void RemovePair(Backend::State& state, const std::string& a, const std::string& b) {
    state.db.Execute("DELETE FROM friends WHERE (master_id = ? AND friend_id = ?) OR "
                     "(master_id = ? AND friend_id = ?)",
                     {a, b, b, a});
}

/// The other player of a friend function: it exists and is someone else.
Caller OtherPlayer(FunctionCall& call) {
    // The id is a master id. Naming oneself is a rule refusal, which the game receives as a normal
    // reply with an error code, while an unknown id is a `Fault` and fails the call itself.
    const std::string& id = call.Argument("friendPlayFabId");
    if (id == call.caller.masterId)
        throw RuleFailure(VorlanErrorCode::CannotAddYourselfAsFriend, "That is the player itself");
    const std::optional<Caller> other = Players::ByMasterId(call.state, id);
    if (!other)
        throw Fault(400, 1001, "AccountNotFound", "No such player");
    return *other;
}

// These are the exact texts stored in the `tags` column. They are compared as plain strings, so
// another spelling of the same JSON, say with a space in it, would not match; `GetFriendsList`
// parses them into arrays.
const std::string pending = R"(["pending"])";
const std::string unconfirmed = R"(["unconfirmed"])";
const std::string confirmed = "[]";

FunctionReply SendFriendRequest(FunctionCall& call) {
    const Caller other = OtherPlayer(call);
    // A block in either direction stops the invite, and the refusal does not say whose block it
    // is.
    if (Blocks(call.state, other.masterId, call.caller.masterId) ||
        Blocks(call.state, call.caller.masterId, other.masterId))
        throw RuleFailure(VorlanErrorCode::PlayerOnBlockedList, "One blocks the other");
    // Any existing entry refuses the invite. "[]" means they are friends; any other tags mean an
    // open invite, whether the caller sent it or received it.
    if (const std::optional<std::string> tags =
            Tags(call.state, call.caller.masterId, other.masterId))
        throw *tags == confirmed
            ? RuleFailure(VorlanErrorCode::AlreadyFriends, "They are friends already")
            : RuleFailure(VorlanErrorCode::AlreadySentFriendRequest, "An invite is open");
    // The new pair adds one entry to each list, so both need a free place. With `MAX_FRIENDS` - 1
    // entries the invite still goes through and fills the list. The two error codes tell the game
    // which side is full.
    if (FriendCount(call.state, call.caller.masterId) >= Consts::MAX_FRIENDS)
        throw RuleFailure(VorlanErrorCode::FriendLimitReached, "The friend list is full");
    if (FriendCount(call.state, other.masterId) >= Consts::MAX_FRIENDS)
        throw RuleFailure(VorlanErrorCode::FriendLimitReachedOnAdd, "Their friend list is full");
    SetPair(call.state, call.caller.masterId, other.masterId, pending, unconfirmed);
    return {};
}

FunctionReply AcceptFriendRequest(FunctionCall& call) {
    const Caller other = OtherPlayer(call);
    // Only the side that received the invite holds `unconfirmed`, so a sender cannot accept their
    // own. A missing entry is an empty optional, which is unequal to any string and is refused
    // here too.
    if (Tags(call.state, call.caller.masterId, other.masterId) != unconfirmed)
        throw RuleFailure(VorlanErrorCode::Unknown, "There is no such invite");
    // No limit check is needed: both rows were counted when the invite was made, and replacing
    // them leaves the counts as they were.
    SetPair(call.state, call.caller.masterId, other.masterId, confirmed, confirmed);
    return {};
}

/// Ends a pair whose entry on the caller's side has `tags`.
FunctionReply EndPair(FunctionCall& call, const std::string& tags) {
    const Caller other = OtherPlayer(call);
    // The tags must match exactly, which keeps the three functions below apart. Retracting an
    // invite that has been accepted in the meantime finds "[]" instead of `pending` and is
    // refused, so it cannot end the friendship by accident.
    if (Tags(call.state, call.caller.masterId, other.masterId) != tags)
        throw RuleFailure(VorlanErrorCode::Unknown, "There is no such entry");
    RemovePair(call.state, call.caller.masterId, other.masterId);
    return {};
}

FunctionReply RejectFriendRequest(FunctionCall& call) { return EndPair(call, unconfirmed); }
FunctionReply RetractFriendRequest(FunctionCall& call) { return EndPair(call, pending); }
FunctionReply RemoveFriend(FunctionCall& call) { return EndPair(call, confirmed); }

/// Makes the two friends at once, and rewards the player who was referred, once.
FunctionReply AddTwoFriendsOnReferral(FunctionCall& call) {
    const Caller other = OtherPlayer(call);
    if (Blocks(call.state, other.masterId, call.caller.masterId))
        throw RuleFailure(VorlanErrorCode::PlayerOnBlockedList, "One blocks the other");
    // Only a confirmed friendship is refused. An open invite between the two, in either direction,
    // is overwritten by `SetPair` below and becomes a friendship without being accepted.
    if (Tags(call.state, call.caller.masterId, other.masterId) == confirmed)
        throw RuleFailure(VorlanErrorCode::AlreadyFriends, "They are friends already");
    if (FriendCount(call.state, call.caller.masterId) >= Consts::MAX_FRIENDS ||
        FriendCount(call.state, other.masterId) >= Consts::MAX_FRIENDS)
        throw RuleFailure(VorlanErrorCode::FriendLimitReachedAfterReferral, "A list is full");
    // The claim belongs to the caller and not to the pair, so a second referral is refused whoever
    // the other player is, and no friendship is made then either. It comes last among the checks
    // because it writes as well as tests.
    if (!Players::Claim(call.state, call.caller.masterId, "referral"))
        throw RuleFailure(VorlanErrorCode::FriendReferalRewardAlreadyClaimed,
                          "The referral reward has been claimed");
    SetPair(call.state, call.caller.masterId, other.masterId, confirmed, confirmed);
    Players::AddHardCurrency(call.state, call.caller.masterId, Consts::FRIEND_REFERAL_AWARD_AMOUNT);
    // The balance has already changed in the line above; this amount only tells the game what was
    // awarded, through the reply's `hardCurrencyAwarded`.
    return {std::nullopt, Consts::FRIEND_REFERAL_AWARD_AMOUNT};
}

FunctionReply BlockPlayer(FunctionCall& call) {
    const Caller other = OtherPlayer(call);
    std::vector<std::string> list = BlockedBy(call.state, call.caller.masterId);
    // A second block is refused, so that the game can say the player is already blocked.
    if (std::find(list.begin(), list.end(), other.masterId) != list.end())
        throw RuleFailure(VorlanErrorCode::PlayerOnBlockedList, "Already blocked");
    list.push_back(other.masterId);
    Players::SetUserData(call.state, call.caller.masterId, true, blockedKey,
                         Strings::Join(list, ","));
    // Blocking also ends a friendship or an open invite in either direction, and frees the place
    // it took in both lists.
    RemovePair(call.state, call.caller.masterId, other.masterId);
    return {};
}

// Membership is stored by title id, so a master id would find nothing here. The table's key would
// let one player be in several clans; it is the checks in `ClanCreated` and `JoinClan` that hold a
// player to one.
std::optional<std::string> ClanOf(Backend::State& state, const Caller& player) {
    const std::optional<Row> row = state.db.QueryOne(
        "SELECT group_id FROM group_members WHERE entity_id = ? LIMIT 1", {player.titleId});
    return row ? std::optional(row->Text(0)) : std::nullopt;
}

/// Tells the clan's chat, as the backend does, that its members changed.
void Notice(Backend::State& state, const std::string& clanId, Messaging::MessageType type,
            const Caller& player) {
    Json payload = Json::Object();
    for (const auto& [key, value] :
         Messaging::SharedMessagingUtils::GenerateBaseMessage(type, player.titleId))
        payload.Set(key, value);
    StoreMessage(state, Messaging::SharedMessagingUtils::GetClanChannelID(clanId), "backend", 0,
                 payload.Dump());
}

FunctionReply ClanCreated(FunctionCall& call) {
    const std::string& name = call.Argument("clanName");
    // The limit is inclusive: 40 characters pass and 41 are refused.
    if (Strings::CharacterCount(name) > 40 || !Strings::IsValidUtf8(name))
        throw RuleFailure(VorlanErrorCode::Unknown, "The clan name is too long");
    if (ClanOf(call.state, call.caller))
        throw RuleFailure(VorlanErrorCode::Unknown, "The player is in a clan already");
    // The `name` column is unique, so this check turns what would be a failing insert into a
    // refusal the game can show. The comparison is case-sensitive: "Wolves" and "wolves" are two
    // names.
    if (call.state.db.QueryOne("SELECT 1 FROM groups WHERE name = ?", {name}))
        throw RuleFailure(VorlanErrorCode::Unknown, "That clan name is taken");
    const std::string id = Strings::ToUpper(Tokens::NewId(8));
    call.state.db.Execute(
        "INSERT INTO groups (id, name, description, badge, continent, country, language, "
        "created) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
        {id, name, OptionalText(call.arguments, "description").substr(0, 500),
         OptionalText(call.arguments, "badgeID"), OptionalText(call.arguments, "continentCode"),
         OptionalText(call.arguments, "countryCode"), OptionalText(call.arguments, "language"),
         NowSeconds()});
    // The founder is the first member and gets 'admins'; those who join later get 'members'.
    // `GetGroup` and `ListMembership` use the same two role ids, so the texts must stay alike.
    call.state.db.Execute(
        "INSERT INTO group_members (group_id, entity_id, role) VALUES (?, ?, 'admins')",
        {id, call.caller.titleId});
    Notice(call.state, id, Messaging::MessageType::ClanCreated, call.caller);
    return {id};
}

FunctionReply JoinClan(FunctionCall& call) {
    const std::string& id = call.Argument("clanID");
    if (!call.state.db.QueryOne("SELECT 1 FROM groups WHERE id = ?", {id}))
        throw RuleFailure(VorlanErrorCode::Unknown, "No such clan");
    if (ClanOf(call.state, call.caller))
        throw RuleFailure(VorlanErrorCode::Unknown, "The player is in a clan already");
    // The count is taken before the player is added, so the last free place can still be filled
    // and a clan never goes above the limit by this route.
    if (call.state.db.QueryOne("SELECT COUNT(*) FROM group_members WHERE group_id = ?", {id})
            ->Int(0) >= Consts::MAX_CLAN_MEMEBERS)
        throw RuleFailure(VorlanErrorCode::Unknown, "The clan is full");
    call.state.db.Execute(
        "INSERT INTO group_members (group_id, entity_id, role) VALUES (?, ?, 'members')",
        {id, call.caller.titleId});
    Notice(call.state, id, Messaging::MessageType::JoinClan, call.caller);
    return {id};
}

FunctionReply LeaveClan(FunctionCall& call) {
    const std::string& id = call.Argument("clanID");
    call.state.db.Execute("DELETE FROM group_members WHERE group_id = ? AND entity_id = ?",
                          {id, call.caller.titleId});
    // `Changes` reports on the latest statement, so it has to be read before any other write. Zero
    // covers both a clan that does not exist and one the player is not in.
    if (call.state.db.Changes() == 0)
        throw RuleFailure(VorlanErrorCode::Unknown, "The player is not in that clan");
    Notice(call.state, id, Messaging::MessageType::LeaveClan, call.caller);
    // Removes the clan once its last member has gone, which also frees its name. If one of two
    // members leaves, the subquery still finds the other and the clan stays. The id is bound
    // twice, once for each placeholder.
    call.state.db.Execute("DELETE FROM groups WHERE id = ? AND NOT EXISTS (SELECT 1 FROM "
                          "group_members WHERE group_id = ?)",
                          {id, id});
    return {};
}

/// Clans with room, those that share the player's language and country first.
FunctionReply GetSuggestedClans(FunctionCall& call) {
    // The inner join leaves out clans without members, and the `SUM` counts the player's own rows,
    // so 0 means not a member. Language, country and continent add one point each: a clan matching
    // language and country scores 2 and comes before one matching only the continent with 1. Equal
    // scores put the larger clan first. The bound values must keep the order of the placeholders.
    const std::vector<Row> rows = call.state.db.Query(
        "SELECT g.id, g.name, g.description, g.badge, COUNT(m.entity_id) AS members FROM groups g "
        "JOIN group_members m ON m.group_id = g.id GROUP BY g.id "
        "HAVING members < ? AND SUM(m.entity_id = ?) = 0 "
        "ORDER BY (g.language = ?) + (g.country = ?) + (g.continent = ?) DESC, members DESC "
        "LIMIT 20",
        {int64_t(Consts::MAX_CLAN_MEMEBERS), call.caller.titleId,
         OptionalText(call.arguments, "language"), OptionalText(call.arguments, "countryCode"),
         OptionalText(call.arguments, "continentCode")});
    if (rows.empty())
        throw RuleFailure(VorlanErrorCode::NoSuggestedClansFound, "No clan to suggest");
    Json clans = Json::Array();
    for (const Row& row : rows)
        clans.Append({{"ID", row.Text(0)},
                      {"ClanId", row.Text(0)},
                      {"Name", row.Text(1)},
                      {"Description", row.Text(2)},
                      {"BadgeID", row.Text(3)},
                      {"MemberCount", row.Text(4)}});
    return {clans.Dump()};
}

Json GroupKey(const std::string& id) { return {{"Id", id}, {"Type", "group"}}; }

Json GetFriendsList(PlayFabContext& context) {
    Json friends = Json::Array();
    // Invites are listed along with confirmed friends, and the game tells them apart by the
    // entry's `Tags`: `["pending"]`, `["unconfirmed"]` or an empty array.
    for (const Row& row : context.state.db.Query(
             "SELECT f.friend_id, f.tags, p.title_id FROM friends f JOIN players p ON "
             "p.master_id = f.friend_id WHERE f.master_id = ? ORDER BY f.rowid",
             {context.Player().masterId})) {
        const Caller other{row.Text(0), row.Text(2)};
        Json profile = PlayerProfile(context.state, other);
        // The tag names the title, as the profile's own title id says, then the player's entity.
        profile.Set("TitleId", "local");
        profile.Set("Tags", Json::Array({{{"TagValue", "title.local." + other.titleId}}}));
        // `TitleDisplayName` is read from the profile before the last entry moves the profile
        // away. Braced lists are evaluated from left to right, so `Profile` has to stay after it.
        friends.Append({{"FriendPlayFabId", other.masterId},
                        {"TitleDisplayName", profile["DisplayName"]},
                        {"Tags", Json::Parse(row.Text(1))},
                        {"Profile", std::move(profile)}});
    }
    return {{"Friends", std::move(friends)}};
}

Json GetGroup(PlayFabContext& context) {
    const Json& group = context.request["Group"];
    // A `Group` object is looked up by id, and anything else falls back to `GroupName`. Only the
    // chosen branch runs, so a request needs just one of the two texts.
    const std::optional<Row> row =
        group.IsObject() ? context.state.db.QueryOne("SELECT id, name, created FROM groups "
                                                     "WHERE id = ?",
                                                     {RequireText(group, "Id")})
                         : context.state.db.QueryOne("SELECT id, name, created FROM groups "
                                                     "WHERE name = ?",
                                                     {RequireText(context.request, "GroupName")});
    if (!row)
        throw Fault(400, 1001, "GroupNotFound", "No such group");
    return {{"Group", GroupKey(row->Text(0))},
            {"GroupName", row->Text(1)},
            {"Created", TimeText(row->Int(2))},
            {"ProfileVersion", 1},
            {"AdminRoleId", "admins"},
            {"MemberRoleId", "members"},
            {"Roles", {{"admins", "Administrators"}, {"members", "Members"}}}};
}

Json ListMembership(PlayFabContext& context) {
    const Json& entity = context.request["Entity"];
    // An `Entity` object chooses whose clans are listed and must then carry an `Id`; without one,
    // the session's player is meant. No membership gives an empty `Groups` array and not a fault.
    const std::string id = entity.IsObject() ? RequireText(entity, "Id") : context.Player().titleId;
    Json groups = Json::Array();
    for (const Row& row : context.state.db.Query(
             "SELECT g.id, g.name, m.role FROM group_members m JOIN groups g ON g.id = "
             "m.group_id WHERE m.entity_id = ?",
             {id}))
        groups.Append(
            {{"Group", GroupKey(row.Text(0))},
             {"GroupName", row.Text(1)},
             {"ProfileVersion", 1},
             {"Roles", Json::Array({{{"RoleId", row.Text(2)},
                                     {"RoleName",
                                      row.Text(2) == "admins" ? "Administrators" : "Members"}}})}});
    return {{"Groups", std::move(groups)}};
}

} // namespace

// The names are what `ExecuteFunction` compares with the request's `FunctionName`, letter for
// letter, so renaming one here changes what the game has to send.
std::vector<ServerFunctionEntry> SocialFunctions() {
    return {
        {"SendFriendRequest", &SendFriendRequest},
        {"AddTwoFriendsOnReferral", &AddTwoFriendsOnReferral},
        {"AcceptFriendRequest", &AcceptFriendRequest},
        {"RejectFriendRequest", &RejectFriendRequest},
        {"RemoveFriend", &RemoveFriend},
        {"RetractFriendRequest", &RetractFriendRequest},
        {"BlockPlayer", &BlockPlayer},
        {"ClanCreated", &ClanCreated},
        {"JoinClan", &JoinClan},
        {"LeaveClan", &LeaveClan},
        {"GetSuggestedClans", &GetSuggestedClans},
    };
}

// These take the whole request context and return their JSON directly. `ExecuteFunction` does not
// run them, so its savepoint and its handling of `RuleFailure` do not apply; `GetGroup` reports a
// missing group with a `Fault`.
std::vector<PlayFabCall> SocialCalls() {
    return {
        {"Client/GetFriendsList", &GetFriendsList},
        {"Group/GetGroup", &GetGroup},
        {"Group/ListMembership", &ListMembership},
    };
}

} // namespace Vorlan::Backend
