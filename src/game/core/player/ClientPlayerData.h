#pragma once

#include "engine/base/Ref.h"
#include "shared/PlayerData.h"
#include "shared/ReadOnlyPlayerData.h"

namespace Vorlan {

/// Holds the player record that the game writes: read mail, read chat and one-off tutorials.
class ClientPlayerData {
public:
    static constexpr std::string_view cPrefsKey = "data";

    ClientServerShared::PlayerData& Data() { return _data; }
    /// A record that is not stored is created and stored at once.
    void LoadDataFromStorage();
    void Save();

private:
    ClientServerShared::PlayerData _data;
};

/// Holds the player record that the server writes: daily rewards, claimed gifts, one-off rewards.
/// Where the shipped game stands in for the server it changes and saves the record itself.
class ClientReadOnlyPlayerData {
public:
    static constexpr std::string_view cPrefsKey = "readOnlyData";

    ClientServerShared::ReadOnlyPlayerData& Data() { return _data; }
    void LoadDataFromStorage();
    void SaveLocally();
    /// Replaces the record with the one in `json` and saves it. Throws `JsonError`, keeping the
    /// record, when the text is no such record.
    void RefreshFromJSON(std::string_view json);
    void UpdateClaimedMailGifts(std::set<std::string> claimed);

private:
    ClientServerShared::ReadOnlyPlayerData _data;
};

} // namespace Vorlan
