#pragma once

#include "engine/base/Event.h"
#include "shared/ProfileEntityData.h"
#include "shared/ReadOnlyEntityData.h"

namespace Vorlan {

/// Holds the local player's two entity records: the one the game writes (progress, store,
/// balances, equipment) and the one only the server writes (name, avatar, level).
class ClientEntityData : public Tracked {
public:
    static constexpr std::string_view cEntityPrefsKey = "entitydata";
    static constexpr std::string_view cEntityReadOnlyPrefsKeys = "entityreadonlydata";

    ClientServerShared::ProfileEntityData& Data() { return _data; }
    ClientServerShared::ReadOnlyEntityData& ReadOnlyData() { return _readOnlyData; }

    /// Nothing is written back here: a record that is not stored stays so until the first save.
    void LoadDataFromStorage();
    void SaveLocally();
    /// Stamps the record as started, with the time and the app's version, and stores both.
    void Save();
    void SaveReadOnly();

    /// The stored entity record, or none.
    static std::optional<ClientServerShared::ProfileEntityData> GetProfileEntityDataFromStorage();

    /// After every save.
    Event<> OnClientEntityDataSaved;

private:
    ClientServerShared::ProfileEntityData _data;
    ClientServerShared::ReadOnlyEntityData _readOnlyData;
};

} // namespace Vorlan
