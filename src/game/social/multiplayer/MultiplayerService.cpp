/*
 * Runs two-player matchmaking as a chain of backend calls: a random join is tried first, its
 * failure leads to creating a room, and either answer goes through `TakeRoom` before the joining
 * flag is cleared. `InRoomRoutine` is started separately, once a room is stored, and watches the
 * player count until a second player appears. Callers follow the progress through the flags.
 */
#include "game/social/multiplayer/MultiplayerService.h"

#include "game/core/Service.h"
#include "game/core/network/NetworkService.h"
#include "game/online/BackendCalls.h"

#include "engine/base/Log.h"

namespace Vorlan {

VORLAN_COMPONENT(MultiplayerService);

void MultiplayerService::OnCreate() { Service<MultiplayerService>::Register(this); }
void MultiplayerService::OnDestroy() { Service<MultiplayerService>::Unregister(this); }

void MultiplayerService::OnStart() {
    // Decided once: a device that comes online later stays out of multiplayer.
    const Ref<NetworkService> network = Service<NetworkService>::Get();
    // The null check comes first, so a missing network service counts as being offline.
    _inMultiplayerMode = network && network->HasConnectivity();
    if (_inMultiplayerMode)
        ConnectToPhoton();
}

void MultiplayerService::ConnectToPhoton() {
    if (!_inMultiplayerMode) {
        Log::Error("Trying to connect to photon while not in multiplayer mode");
        return;
    }
    // The rooms live in the backend that the session already reaches: there is nothing more
    // to connect to, and the master server's answer needs nothing done.
    Log::Info("[MultiplayerService] Rooms are reached through the backend");
    OnConnectedToMaster();
}

void MultiplayerService::FindMatch(int) {
    // The flags of an earlier search are reset before the request goes out. `_currentRoom` is not:
    // it holds the previous room until an answer replaces it.
    _matchReady = false;
    _joiningRoom = true;
    _waitingForOpponent = false;
    BackendCalls::CallPlayFab("Rooms/JoinRandomRoom", {{"MaxPlayers", cMaxPlayers}},
                              "PlayfabRequest: JoinRandomRoom",
                              {this,
                               [this](const Json& answer) {
                                   TakeRoom(answer);
                                   OnJoinedRoom();
                               }},
                              {this, &MultiplayerService::OnJoinRandomFailed}, false);
}

void MultiplayerService::OnJoinRandomFailed() {
    Log::Error("Failed to join room so creating one");
    CreateRoom();
}

void MultiplayerService::CreateRoom() {
    Log::Error("Created a room");
    BackendCalls::CallPlayFab("Rooms/CreateRoom", {{"MaxPlayers", cMaxPlayers}},
                              "PlayfabRequest: CreateRoom",
                              {this,
                               [this](const Json& answer) {
                                   TakeRoom(answer);
                                   OnJoinedRoom();
                               }},
                              nullptr);
}

void MultiplayerService::OnJoinedRoom() {
    _joiningRoom = false;
    Log::Error("Joined a room");
}

// An answer without a text RoomName leaves the stored room untouched. Counts that are missing or
// not numbers fall back, so {"RoomName": "r"} alone gives 0 players out of 2.
void MultiplayerService::TakeRoom(const Json& answer) {
    const Json* name = answer.Find("RoomName");
    const Json* count = answer.Find("PlayerCount");
    const Json* most = answer.Find("MaxPlayers");
    if (!name || !name->IsString())
        return;
    _currentRoom = Room{name->AsString(), count && count->IsNumber() ? count->AsInt() : 0,
                        most && most->IsNumber() ? most->AsInt() : cMaxPlayers};
}

void MultiplayerService::RefreshRoom() {
    // `_lastRefresh` starts at -1, which lets the first request through at once. After a request
    // at 10.0 the next can leave at 11.0, or later if the answer is still outstanding.
    if (!_currentRoom || _refreshing || (_lastRefresh >= 0 && Time::Since(_lastRefresh) < 1))
        return;
    _refreshing = true;
    _lastRefresh = Time::Now();
    BackendCalls::CallPlayFab("Rooms/GetRoom", {{"RoomName", _currentRoom->name}},
                              "PlayfabRequest: GetRoom",
                              {this,
                               [this](const Json& answer) {
                                   // Both outcomes clear the flag; if a failure left it set, no
                                   // further request would ever be sent.
                                   _refreshing = false;
                                   TakeRoom(answer);
                               }},
                              {this, [this](const PlayFab::Error&) { _refreshing = false; }});
}

Routine MultiplayerService::InRoomRoutine() {
    _waitingForOpponent = true;
    // Only a count of exactly 1 keeps the wait going. The loop turns every frame, but the count
    // changes only when an answer to `RefreshRoom` arrives. Having no room, or a count of 0, drops
    // through to the error below.
    while (_currentRoom && _currentRoom->playerCount == 1) {
        _waitingForOpponent = true;
        RefreshRoom();
        co_await NextFrame();
    }
    if (_currentRoom && _currentRoom->playerCount > 1) {
        _waitingForOpponent = false;
        ReadyForGameBegin();
        co_return;
    }
    Log::Error("Somthing went wrong while waiting for another player");
}

void MultiplayerService::ReadyForGameBegin() {
    _matchReady = true;
    Log::Error("Ready for game!");
}

void MultiplayerService::Reset() {
    _joiningRoom = false;
    _waitingForOpponent = false;
    _matchReady = false;
}

} // namespace Vorlan
