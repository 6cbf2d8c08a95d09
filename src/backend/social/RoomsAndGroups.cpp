/*
 * Answers the room and group requests straight from the database; the two lists at the end tie
 * each request path to its handler. Room handlers make sure that their tables exist, and both
 * joining and creating go through LeaveRooms and then Enter, which keeps a player in one room.
 * Group handlers work on clans and their memberships. Rooms know players by master id, but group
 * memberships use the title id, so the two must not be mixed. Refusals leave the handlers as
 * exceptions.
 */
#include "backend/social/RoomsAndGroups.h"

#include "backend/Tokens.h"

#include "shared/SharedGameConsts.h"

#include <algorithm>

namespace Vorlan::Backend {
namespace {

namespace Consts = ClientServerShared::SharedGameConsts;

/// Rooms are for two, and one that nobody joined for ten minutes is no longer offered.
constexpr int64_t cMaxRoomPlayers = 2;
constexpr int64_t cRoomOpenSeconds = 600;

// Runs at the start of each room handler's database work, since any of them may be the first; IF
// NOT EXISTS makes repeating it harmless. The primary key of room_players admits a player to a
// given room once, so a second Enter without leaving would fail.
void EnsureRoomTables(Database& db) {
    db.Execute("CREATE TABLE IF NOT EXISTS rooms (name TEXT PRIMARY KEY, max_players INTEGER "
               "NOT NULL, created INTEGER NOT NULL)");
    db.Execute("CREATE TABLE IF NOT EXISTS room_players (room TEXT REFERENCES rooms ON DELETE "
               "CASCADE, master_id TEXT NOT NULL, joined INTEGER NOT NULL, PRIMARY KEY (room, "
               "master_id))");
}

int64_t PlayerCount(Database& db, const std::string& room) {
    return db.QueryOne("SELECT COUNT(*) FROM room_players WHERE room = ?", {room})->Int(0);
}

// Players are listed in the order they entered, with rowid settling ties within the same second.
// If the room's row is gone, MaxPlayers falls back to the usual two.
Json RoomAnswer(Database& db, const std::string& room) {
    const std::optional<Row> row =
        db.QueryOne("SELECT max_players FROM rooms WHERE name = ?", {room});
    Json players = Json::Array();
    for (const Row& player : db.Query(
             "SELECT master_id FROM room_players WHERE room = ? ORDER BY joined, rowid", {room}))
        players.Append(player.Text(0));
    return {{"RoomName", room},
            {"PlayerCount", PlayerCount(db, room)},
            {"MaxPlayers", row ? row->Int(0) : cMaxRoomPlayers},
            {"Players", std::move(players)}};
}

/// A player waits in one room at a time: joining another leaves the last.
void LeaveRooms(Database& db, const Caller& player) {
    // The order matters: the player's rows go first, so that a room they were alone in is already
    // empty when the second statement removes empty rooms. That statement covers every empty room,
    // not just this player's.
    db.Execute("DELETE FROM room_players WHERE master_id = ?", {player.masterId});
    db.Execute("DELETE FROM rooms WHERE NOT EXISTS (SELECT 1 FROM room_players WHERE room = "
               "rooms.name)");
}

void Enter(Database& db, const std::string& room, const Caller& player) {
    db.Execute("INSERT INTO room_players (room, master_id, joined) VALUES (?, ?, ?)",
               {room, player.masterId, NowSeconds()});
}

Json JoinRandomRoom(PlayFabContext& context) {
    Database& db = context.state.db;
    EnsureRoomTables(db);
    // Takes the oldest room that has a free place and does not already hold the caller. Age counts
    // from the room's creation, not from the last join: at second 10000, rooms created at 9400 or
    // later qualify. With a maximum of two, one waiting player leaves the room open and a second
    // closes it.
    const std::optional<Row> room = db.QueryOne(
        "SELECT r.name FROM rooms r WHERE r.created >= ? AND (SELECT COUNT(*) FROM "
        "room_players p WHERE p.room = r.name) < r.max_players AND NOT EXISTS (SELECT 1 "
        "FROM room_players p WHERE p.room = r.name AND p.master_id = ?) ORDER BY r.created, "
        "r.rowid LIMIT 1",
        {NowSeconds() - cRoomOpenSeconds, context.Player().masterId});
    if (!room)
        throw Fault(404, 32760, "NoMatchFound", "No open room to join");
    // Leaving comes after the search, so a player who finds no match keeps waiting in their
    // present room.
    LeaveRooms(db, context.Player());
    Enter(db, room->Text(0), context.Player());
    return RoomAnswer(db, room->Text(0));
}

Json CreateRoom(PlayFabContext& context) {
    Database& db = context.state.db;
    const Json* asked = context.request.Find("MaxPlayers");
    // A missing or non-numeric value means two; a request for 5 also becomes 2, and 0 becomes 1. A
    // room for one is full as soon as its creator enters, so the random search does not offer it.
    const int64_t maxPlayers = std::clamp<int64_t>(
        asked && asked->IsNumber() ? int64_t(asked->AsDouble()) : cMaxRoomPlayers, 1,
        cMaxRoomPlayers);
    EnsureRoomTables(db);
    // Must run before the new room is inserted: until Enter adds the creator, that room is empty
    // and LeaveRooms would delete it.
    LeaveRooms(db, context.Player());
    const std::string name = Tokens::NewId(8);
    db.Execute("INSERT INTO rooms (name, max_players, created) VALUES (?, ?, ?)",
               {name, maxPlayers, NowSeconds()});
    Enter(db, name, context.Player());
    return RoomAnswer(db, name);
}

Json GetRoom(PlayFabContext& context) {
    Database& db = context.state.db;
    const std::string& name = RequireText(context.request, "RoomName");
    EnsureRoomTables(db);
    // Looks for the caller's own place instead of the room, so an unknown name and someone else's
    // room get the same refusal.
    if (!db.QueryOne("SELECT 1 FROM room_players WHERE room = ? AND master_id = ?",
                     {name, context.Player().masterId}))
        throw NotAuthorized("Only a room's players may look into it");
    return RoomAnswer(db, name);
}

const std::string& GroupId(const Json& request) {
    const Json& group = request["Group"];
    if (!group.IsObject())
        throw InvalidParams("Group is required");
    return RequireText(group, "Id");
}

// Handlers call this before they write, so an unknown group is answered with this fault.
void RequireGroup(Database& db, const std::string& groupId) {
    if (!db.QueryOne("SELECT 1 FROM groups WHERE id = ?", {groupId}))
        throw Fault(400, 1001, "GroupNotFound", "No such group");
}

/// Players add themselves; only a clan's admins may add anyone else.
Json AddMembers(PlayFabContext& context) {
    Database& db = context.state.db;
    const std::string groupId = GroupId(context.request);
    const Json& members = context.request["Members"];
    if (!members.IsArray() || members.Items().empty())
        throw InvalidParams("Members is required");
    RequireGroup(db, groupId);
    // Read once, before the loop. The rows added below have the role 'members', so they cannot
    // change the answer.
    const bool admin =
        db.QueryOne("SELECT 1 FROM group_members WHERE group_id = ? AND entity_id = ? AND "
                    "role = 'admins'",
                    {groupId, context.Player().titleId})
            .has_value();
    for (const Json& member : members.Items()) {
        const std::string& id = RequireText(member, "Id");
        if (id != context.Player().titleId && !admin)
            throw NotAuthorized("Only a group's admins may add other players");
        // Deliberately has no group condition: a player belongs to one clan at a time, whichever
        // it is. It also stops an id listed twice in one request, as the first pass has already
        // added it.
        if (db.QueryOne("SELECT 1 FROM group_members WHERE entity_id = ?", {id}))
            throw Fault(400, 1368, "EntityIsAlreadyMember", "The player is in a clan");
        // Counted again for each member, so those added earlier in the same request are included.
        // With one place left and two new players, the first is added and the second meets this
        // fault.
        if (db.QueryOne("SELECT COUNT(*) FROM group_members WHERE group_id = ?", {groupId})
                ->Int(0) >= Consts::MAX_CLAN_MEMEBERS)
            throw Fault(400, 1369, "GroupMemberLimitReached", "The clan is full");
        db.Execute("INSERT INTO group_members (group_id, entity_id, role) VALUES (?, ?, "
                   "'members')",
                   {groupId, id});
    }
    return Json::Object();
}

Json ApplyToGroup(PlayFabContext& context) {
    Database& db = context.state.db;
    const std::string groupId = GroupId(context.request);
    const Caller& player = context.Player();
    RequireGroup(db, groupId);
    db.Execute("CREATE TABLE IF NOT EXISTS group_applications (group_id TEXT REFERENCES "
               "groups ON DELETE CASCADE, entity_id TEXT NOT NULL, created INTEGER NOT "
               "NULL, PRIMARY KEY (group_id, entity_id))");
    // Unlike AddMembers, this looks only at the group asked for, so a member of another clan may
    // still apply.
    if (db.QueryOne("SELECT 1 FROM group_members WHERE group_id = ? AND entity_id = ?",
                    {groupId, player.titleId}))
        throw Fault(400, 1368, "EntityIsAlreadyMember", "The player is in that clan");
    // The key is the pair of group and player, so applying again renews the time of the existing
    // application instead of failing.
    db.Execute("INSERT OR REPLACE INTO group_applications (group_id, entity_id, created) "
               "VALUES (?, ?, ?)",
               {groupId, player.titleId, NowSeconds()});
    // The expiry is thirty days of 86400 seconds from now. It is worked out for the answer only;
    // the stored row holds just the creation time.
    return Json{{"Entity", {{"Key", {{"Id", player.titleId}, {"Type", "title_player_account"}}}}},
                {"Expires", TimeText(NowSeconds() + 30 * 86400)},
                {"Group", {{"Id", groupId}, {"Type", "group"}}}};
}

Json SharedRecord(const std::string& value) { return {{"Value", value}, {"Permission", "Public"}}; }

/// The clan's shared data, a record for each of its description and its badge, which its group
/// record does not carry and from which a returning player's game rebuilds the clan; and its
/// members by master player id.
Json GetSharedGroupData(PlayFabContext& context) {
    Database& db = context.state.db;
    const std::string& groupId = RequireText(context.request, "SharedGroupId");
    const std::optional<Row> clan =
        db.QueryOne("SELECT description, badge FROM groups WHERE id = ?", {groupId});
    if (!clan)
        throw Fault(400, 1001, "GroupNotFound", "No such group");
    Json answer = {
        {"Data",
         {{"Description", SharedRecord(clan->Text(0))}, {"BadgeID", SharedRecord(clan->Text(1))}}}};
    const Json* getMembers = context.request.Find("GetMembers");
    // The member list costs another query and is added only for a literal true; otherwise the
    // answer has no Members key at all.
    if (getMembers && getMembers->IsBool() && getMembers->AsBool()) {
        Json members = Json::Array();
        // Memberships hold title ids, so the join with players translates them to master ids. A
        // membership without a matching player row is left out of the list.
        for (const Row& row : db.Query("SELECT p.master_id FROM group_members m JOIN players p "
                                       "ON p.title_id = m.entity_id WHERE m.group_id = ? "
                                       "ORDER BY m.rowid",
                                       {groupId}))
            members.Append(row.Text(0));
        answer.Set("Members", std::move(members));
    }
    return answer;
}

} // namespace

// The handlers are local to this source, so a new one can be reached only once it is listed here
// or in GroupCalls.
std::vector<PlayFabCall> RoomCalls() {
    return {
        {"Rooms/JoinRandomRoom", &JoinRandomRoom},
        {"Rooms/CreateRoom", &CreateRoom},
        {"Rooms/GetRoom", &GetRoom},
    };
}

std::vector<PlayFabCall> GroupCalls() {
    return {
        {"Group/AddMembers", &AddMembers},
        {"Group/ApplyToGroup", &ApplyToGroup},
        {"Client/GetSharedGroupData", &GetSharedGroupData},
    };
}

} // namespace Vorlan::Backend
