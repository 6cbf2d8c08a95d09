#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace Vorlan {

/// The start of a two-player mode: finds a room with a free place or opens one for two, and can
/// wait there until a second player comes. Rooms are the local backend's; a player speaks to
/// them through the session. Nothing in the game calls the matchmaking yet: only the connection
/// is made, when the device is online as the service starts.
class MultiplayerService : public Component {
public:
    /// A room as it was last heard of.
    struct Room {
        std::string name;
        int playerCount = 0;
        int maxPlayers = 2;
    };
    static constexpr int cMaxPlayers = 2;

    bool InMultiplayerMode() const { return _inMultiplayerMode; }
    bool JoiningRoom() const { return _joiningRoom; }
    bool WaitingForOpponent() const { return _waitingForOpponent; }
    bool MatchReady() const { return _matchReady; }
    const std::optional<Room>& CurrentRoom() const { return _currentRoom; }

    /// Refused, with an error in the log, unless the device was online when the service started.
    void ConnectToPhoton();
    /// Joins any room with a free place, or opens one; the level plays no part yet.
    void FindMatch(int level);
    void CreateRoom();
    /// Waits while the room holds only this player, then readies the match.
    Routine InRoomRoutine();
    void ReadyForGameBegin();
    /// Back to idle, still in the room.
    void Reset();

    // What the room service answers.
    void OnConnectedToMaster() {}
    void OnJoinedRoom();
    void OnJoinRandomFailed();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void TakeRoom(const Json& answer);
    /// Asks again how many are in the room, at most once a second.
    void RefreshRoom();

    bool _inMultiplayerMode = false;
    bool _joiningRoom = false;
    bool _waitingForOpponent = false;
    bool _matchReady = false;
    bool _connectedToPhoton = false;
    std::optional<Room> _currentRoom;
    bool _refreshing = false;
    double _lastRefresh = -1;
};

} // namespace Vorlan
