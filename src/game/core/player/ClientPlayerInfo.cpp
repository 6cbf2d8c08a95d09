/*
 * Restores the local player from device storage and keeps the two ids in step with it. `Init` must
 * run before the record getters, which dereference pointers that are null until then. The ids are
 * static, so they can be read without an instance, while the records belong to one.
 */
#include "game/core/player/ClientPlayerInfo.h"

#include "engine/platform/Preferences.h"
#include "game/core/Service.h"
#include "game/economy/EconomyService.h"
#include "game/economy/inventory/ClientInventory.h"

namespace Vorlan {

// Defined here, where `ClientInventory` is a complete type: `unique_ptr` needs that to delete it,
// and the header only declares the class.
ClientPlayerInfo::ClientPlayerInfo() = default;
ClientPlayerInfo::~ClientPlayerInfo() = default;

void ClientPlayerInfo::Init() {
    // The current value is the fallback, so the placeholder stays while nothing is stored.
    _masterPlayerID = Preferences::GetString(cPlayerMasterIDKey, _masterPlayerID);
    _titlePlayerID = Preferences::GetString(cPlayerTitleIDKey, _titlePlayerID);
    _clientEntityData = std::make_unique<ClientEntityData>();
    _clientPlayerData = std::make_unique<ClientPlayerData>();
    _clientReadOnlyPlayerData = std::make_unique<ClientReadOnlyPlayerData>();
    _clientEntityData->LoadDataFromStorage();
    _clientPlayerData->LoadDataFromStorage();
    _clientReadOnlyPlayerData->LoadDataFromStorage();
    if (Service<EconomyService>::Exists()) {
        _clientInventory = std::make_unique<ClientInventory>();
        _clientInventory->LoadDataFromStorage();
    }
}

void ClientPlayerInfo::SetPlayerIDsFromRemote(const std::optional<std::string>& masterPlayerID,
                                              const std::optional<std::string>& titlePlayerID) {
    if (masterPlayerID) {
        Preferences::SetString(cPlayerMasterIDKey, *masterPlayerID);
        _masterPlayerID = *masterPlayerID;
    }
    if (titlePlayerID) {
        Preferences::SetString(cPlayerTitleIDKey, *titlePlayerID);
        _titlePlayerID = *titlePlayerID;
    }
}

} // namespace Vorlan
