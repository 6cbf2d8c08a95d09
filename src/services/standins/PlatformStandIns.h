#pragma once

#include "engine/base/Event.h"

#include <deque>
#include <string>
#include <vector>

namespace Vorlan::StandIns {

/// Stands in for the game-analytics library: it starts, and keeps the last error and ad events
/// it was given (for the debug panel and tests) instead of sending them anywhere.
class GameAnalytics {
public:
    struct Record {
        std::string kind; ///< "error" or "ad".
        std::string text;
    };

    void Initialize(const std::string& gameKey);
    bool IsInitialized() const { return _initialized; }
    void AddErrorEvent(const std::string& severity, const std::string& message);
    /// `reason` is given for a failure to show.
    void AddAdEvent(const std::string& action, const std::string& adType,
                    const std::string& adNetwork, const std::string& placement,
                    const std::string& reason = {});
    const std::deque<Record>& Records() const { return _records; }

private:
    void Keep(Record record);

    bool _initialized = false;
    std::deque<Record> _records;
};

/// Stands in for the install-attribution library: it starts and says so.
class Attribution {
public:
    void Initialize(const std::string& appId);
    bool IsInitialized() const { return _initialized; }

private:
    bool _initialized = false;
};

/// Two-player rooms, matched within this process, where the phone would use its realtime
/// service: the first player to ask waits in an open room, and the second joins it.
class RoomClient {
public:
    explicit RoomClient(std::string userId);
    RoomClient(const RoomClient&) = delete;
    ~RoomClient();

    /// Joins an open room or opens one. Raises `OnJoinedRoom`, and `OnPlayerEntered` on both
    /// sides when the room fills.
    void JoinRandomOrCreate(int maxPlayers = 2);
    void LeaveRoom();
    bool InRoom() const { return !_room.empty(); }
    const std::string& RoomName() const { return _room; }
    std::vector<std::string> PlayersInRoom() const;

    Event<const std::string&> OnJoinedRoom;
    Event<const std::string&> OnPlayerEntered;
    Event<const std::string&> OnPlayerLeft;

private:
    std::string _userId;
    std::string _room;
};

} // namespace Vorlan::StandIns
