#include "game/core/player/ClientPlayerInfo.h"

#include "engine/platform/Preferences.h"

namespace Vorlan {

void ClientPlayerInfo::Init() {
    _masterPlayerID = Preferences::GetString(cPlayerMasterIDKey, _masterPlayerID);
    _titlePlayerID = Preferences::GetString(cPlayerTitleIDKey, _titlePlayerID);
    _clientEntityData = std::make_unique<ClientEntityData>();
    _clientPlayerData = std::make_unique<ClientPlayerData>();
    _clientReadOnlyPlayerData = std::make_unique<ClientReadOnlyPlayerData>();
    _clientEntityData->LoadDataFromStorage();
    _clientPlayerData->LoadDataFromStorage();
    _clientReadOnlyPlayerData->LoadDataFromStorage();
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
