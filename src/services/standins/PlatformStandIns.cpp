/*
 * Keeps analytics events in a bounded list and matches room clients through one map shared by the
 * whole process. A room holds plain pointers to its clients, which stay valid because the
 * destructor of `RoomClient` leaves the room. Joining and leaving change the map first and raise
 * events afterwards, so handlers see the new state.
 */
#include "services/standins/PlatformStandIns.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <map>

namespace Vorlan::StandIns {
namespace {

constexpr size_t recordsKept = 100;

struct Room {
    int maxPlayers = 2;
    std::vector<RoomClient*> players;
};

/// Main thread only, like the clients.
std::map<std::string, Room>& Rooms() {
    static std::map<std::string, Room> rooms;
    return rooms;
}

// Only grows, so the name of a closed room is not used again.
int roomCount = 0;

} // namespace

void GameAnalytics::Initialize(const std::string& gameKey) {
    _initialized = !gameKey.empty();
    Log::Info("[GameAnalytics] Started (stand-in)");
}

// The 101st record pushes out the oldest.
void GameAnalytics::Keep(Record record) {
    if (_records.size() == recordsKept)
        _records.pop_front();
    _records.push_back(std::move(record));
}

void GameAnalytics::AddErrorEvent(const std::string& severity, const std::string& message) {
    Keep({"error", severity + ": " + message});
}

void GameAnalytics::AddAdEvent(const std::string& action, const std::string& adType,
                               const std::string& adNetwork, const std::string& placement,
                               const std::string& reason) {
    Keep({"ad", action + " " + adType + " " + adNetwork + " " + placement +
                    (reason.empty() ? "" : " " + reason)});
}

void Attribution::Initialize(const std::string& appId) {
    _initialized = !appId.empty();
    Log::Info("[Attribution] Started (stand-in)");
}

RoomClient::RoomClient(std::string userId) : _userId(std::move(userId)) {}

RoomClient::~RoomClient() { LeaveRoom(); }

std::vector<std::string> RoomClient::PlayersInRoom() const {
    std::vector<std::string> ids;
    if (const auto room = Rooms().find(_room); room != Rooms().end())
        for (const RoomClient* player : room->second.players)
            ids.push_back(player->_userId);
    return ids;
}

void RoomClient::JoinRandomOrCreate(int maxPlayers) {
    if (InRoom())
        return;
    for (auto& [name, room] : Rooms()) {
        // The limit set by whoever opened the room decides; `maxPlayers` of the one joining counts
        // only for a new room.
        if (int(room.players.size()) >= room.maxPlayers)
            continue;
        _room = name;
        // Copied before this client is added, so it leaves out the newcomer and stays intact if a
        // handler changes the room.
        const std::vector<RoomClient*> others = room.players;
        room.players.push_back(this);
        OnJoinedRoom.Raise(_room);
        for (RoomClient* other : others) {
            other->OnPlayerEntered.Raise(_userId);
            OnPlayerEntered.Raise(other->_userId);
        }
        return;
    }
    _room = "room-" + std::to_string(++roomCount);
    // Asking for 1 still opens a room for 2.
    Rooms()[_room] = {std::max(2, maxPlayers), {this}};
    OnJoinedRoom.Raise(_room);
}

void RoomClient::LeaveRoom() {
    const auto room = Rooms().find(_room);
    // Cleared before the events, so `InRoom` is already false in handlers and a second call finds
    // no room.
    _room.clear();
    if (room == Rooms().end())
        return;
    std::erase(room->second.players, this);
    // A copy, since handlers may change the room's own list.
    const std::vector<RoomClient*> others = room->second.players;
    if (others.empty())
        Rooms().erase(room);
    for (RoomClient* other : others)
        other->OnPlayerLeft.Raise(_userId);
}

} // namespace Vorlan::StandIns
