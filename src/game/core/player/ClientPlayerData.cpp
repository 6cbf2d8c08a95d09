#include "game/core/player/ClientPlayerData.h"

#include "engine/base/Log.h"
#include "game/core/AppVersion.h"
#include "game/core/player/StoredRecord.h"

namespace Vorlan {

using namespace ClientServerShared;

void ClientPlayerData::LoadDataFromStorage() {
    if (std::optional<PlayerData> stored =
            StoredRecord::Load<PlayerData>(cPrefsKey, &PlayerData::CreateFromJson)) {
        _data = std::move(*stored);
        return;
    }
    Log::Info("No playerdata found in storage");
    _data = PlayerData();
    Save();
}

void ClientPlayerData::Save() {
    _data.TitleDataVersion = std::string(TitleDataVersion());
    StoredRecord::Write(cPrefsKey, _data.ConvertToJson());
}

void ClientReadOnlyPlayerData::LoadDataFromStorage() {
    if (std::optional<ReadOnlyPlayerData> stored = StoredRecord::Load<ReadOnlyPlayerData>(
            cPrefsKey, &ReadOnlyPlayerData::CreateFromJson)) {
        _data = std::move(*stored);
        return;
    }
    Log::Info("No readonly playerdata found in storage");
    _data = ReadOnlyPlayerData();
    SaveLocally();
}

void ClientReadOnlyPlayerData::SaveLocally() {
    _data.TitleDataVersion = std::string(TitleDataVersion());
    StoredRecord::Write(cPrefsKey, _data.ConvertToJson());
}

void ClientReadOnlyPlayerData::RefreshFromJSON(std::string_view json) {
    _data = ReadOnlyPlayerData::CreateFromJson(json);
    SaveLocally();
}

void ClientReadOnlyPlayerData::UpdateClaimedMailGifts(std::set<std::string> claimed) {
    _data.ClaimedMailGifts = std::move(claimed);
    SaveLocally();
}

} // namespace Vorlan
