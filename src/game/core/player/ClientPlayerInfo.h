#pragma once

#include "game/core/player/ClientEntityData.h"
#include "game/core/player/ClientPlayerData.h"

#include <memory>

namespace Vorlan {

class ClientInventory;

/// The local player: the two player ids and the holders of the four records. Made by the profile
/// service at start-up; after `Init` every record exists.
class ClientPlayerInfo {
public:
    static constexpr std::string_view cPlayerMasterIDKey = "playerMasterID";
    static constexpr std::string_view cPlayerTitleIDKey = "playerTitleID";

    /// The backend account id; a placeholder until a login stores one.
    static const std::string& MasterPlayerID() { return _masterPlayerID; }
    /// The game's entity id; a placeholder until a login stores one.
    static const std::string& TitlePlayerID() { return _titlePlayerID; }

    ClientPlayerInfo();
    ~ClientPlayerInfo();

    /// Reads the stored ids and loads the records, in order: entity, player, read-only player;
    /// then the inventory, when the economy service is there.
    void Init();
    /// Stores each id that is given; none leaves that id as it is.
    static void SetPlayerIDsFromRemote(const std::optional<std::string>& masterPlayerID,
                                       const std::optional<std::string>& titlePlayerID);

    ClientEntityData& GetClientEntityData() { return *_clientEntityData; }
    ClientPlayerData& GetClientPlayerData() { return *_clientPlayerData; }
    ClientReadOnlyPlayerData& GetClientReadOnlyPlayerData() { return *_clientReadOnlyPlayerData; }
    /// Null without an economy service.
    ClientInventory* GetInventory() { return _clientInventory.get(); }

private:
    static inline std::string _masterPlayerID = "offlinePlayerMasterID";
    static inline std::string _titlePlayerID = "offlinePlayerTitleID";

    std::unique_ptr<ClientEntityData> _clientEntityData;
    std::unique_ptr<ClientPlayerData> _clientPlayerData;
    std::unique_ptr<ClientReadOnlyPlayerData> _clientReadOnlyPlayerData;
    std::unique_ptr<ClientInventory> _clientInventory;
};

} // namespace Vorlan
