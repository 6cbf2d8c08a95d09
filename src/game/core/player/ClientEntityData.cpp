/*
 * Loads and stores the player's two entity records as JSON under separate keys. Each falls back to
 * its defaults on its own when nothing is stored. Save and SaveReadOnly stamp one record each, but
 * both write the pair through SaveLocally and then raise the event.
 */
#include "game/core/player/ClientEntityData.h"

#include "engine/base/Log.h"
#include "game/core/AppVersion.h"
#include "game/core/TimeService.h"
#include "game/core/player/StoredRecord.h"
#include "game/core/titledata/TitleDataService.h"

namespace Vorlan {

using namespace ClientServerShared;

std::optional<ProfileEntityData> ClientEntityData::GetProfileEntityDataFromStorage() {
    return StoredRecord::Load<ProfileEntityData>(cEntityPrefsKey, &ProfileEntityData::FromJson);
}

// Replaces both records in memory, so changes not yet saved are lost. With no stored entity record
// the default character comes from the title data, which must be available by then.
void ClientEntityData::LoadDataFromStorage() {
    if (std::optional<ProfileEntityData> stored = GetProfileEntityDataFromStorage()) {
        _data = std::move(*stored);
        Log::Info("Loaded entity data from storage");
    } else {
        Log::Info("No entity data found in storage");
        _data = ProfileEntityData();
        _data.EquipedCharacter =
            TitleDataService::CurrentTitleData().Equipment.DefaultEquipedCharacter;
    }
    if (std::optional<ReadOnlyEntityData> stored = StoredRecord::Load<ReadOnlyEntityData>(
            cEntityReadOnlyPrefsKeys, &ReadOnlyEntityData::FromJson)) {
        _readOnlyData = std::move(*stored);
        Log::Info("Loaded entity read only data from storage");
    } else {
        Log::Info("No readonly entity data found in storage");
        _readOnlyData = ReadOnlyEntityData();
    }
}

// Writes the records as they stand, without new stamps and without the event.
void ClientEntityData::SaveLocally() {
    StoredRecord::Write(cEntityPrefsKey, _data.ToJson());
    StoredRecord::Write(cEntityReadOnlyPrefsKeys, _readOnlyData.ToJson());
}

// The stamps go in before the write so that the stored copy carries them, and the event follows
// once both records are written.
void ClientEntityData::Save() {
    _data.HasStartedGame = true;
    _data.LastUpdated = TimeService::TimeNow();
    _data.Version = std::string(AppVersion());
    SaveLocally();
    OnClientEntityDataSaved.Raise();
}

// Only the read-only record gets a new time; the other is written too, with its earlier stamps.
void ClientEntityData::SaveReadOnly() {
    _readOnlyData.LastUpdated = TimeService::TimeNow();
    SaveLocally();
    OnClientEntityDataSaved.Raise();
}

} // namespace Vorlan
