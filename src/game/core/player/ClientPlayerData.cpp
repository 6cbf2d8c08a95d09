#include "game/core/player/ClientPlayerData.h"

#include "engine/base/Log.h"
#include "game/core/AppVersion.h"
#include "game/core/player/StoredRecord.h"

namespace Vorlan {

using namespace ClientServerShared;

namespace {

/// Stamps the record with the title-data key in force, and stores it.
template <class Record> void Store(Record& record, std::string_view key) {
    record.TitleDataVersion = std::string(TitleDataVersion());
    StoredRecord::Write(key, record.ConvertToJson());
}

/// Loads a player record from its key; a record that is not stored starts from its defaults
/// and is stored at once.
template <class Record>
void LoadOrCreate(Record& record, std::string_view key, std::string_view missingLine) {
    if (std::optional<Record> stored = StoredRecord::Load<Record>(key, &Record::CreateFromJson)) {
        record = std::move(*stored);
        return;
    }
    Log::Info("{}", missingLine);
    record = Record();
    Store(record, key);
}

} // namespace

void ClientPlayerData::LoadDataFromStorage() {
    LoadOrCreate(_data, cPrefsKey, "No playerdata found in storage");
}

void ClientPlayerData::Save() { Store(_data, cPrefsKey); }

void ClientReadOnlyPlayerData::LoadDataFromStorage() {
    LoadOrCreate(_data, cPrefsKey, "No readonly playerdata found in storage");
}

void ClientReadOnlyPlayerData::SaveLocally() { Store(_data, cPrefsKey); }

void ClientReadOnlyPlayerData::RefreshFromJSON(std::string_view json) {
    _data = ReadOnlyPlayerData::CreateFromJson(json);
    SaveLocally();
}

void ClientReadOnlyPlayerData::UpdateClaimedMailGifts(std::set<std::string> claimed) {
    _data.ClaimedMailGifts = std::move(claimed);
    SaveLocally();
}

} // namespace Vorlan
