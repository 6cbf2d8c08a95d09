#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Routine.h"
#include "game/economy/inventory/ClientInventoryKinds.h"
#include "game/economy/inventory/ClientInventoryRemote.h"

namespace Vorlan {

/// The local player's catalog items. It keeps the backend's item records as they are stored,
/// splits them into one inventory per kind, grants the title data's default items, and raises
/// `OnInventoryRefreshed` whenever the records have been split again.
class ClientInventory : public Tracked {
public:
    static constexpr std::string_view cStorageKey = "inventory";

    /// The economy service must be registered.
    ClientInventory();

    ClientInventoryContainers& ContainersInventory() { return _containersInventory; }
    ClientInventoryCharacters& CharactersInventory() { return _charactersInventory; }
    ClientInventoryRemote& Remote() { return _remote; }
    const InstanceList& RawData() const { return _rawUserInventoryData; }

    /// Reads the stored records; writes an empty list when there are none.
    void LoadDataFromStorage();
    void ProcessRawData(InstanceList list);
    void SaveLocally() const;
    void RefreshedInventory() { OnInventoryRefreshed.Raise(); }
    bool OwnsItem(const std::string& id) const;
    void GrantItemLocally(const std::string& id, int amount);
    bool IsMissingDefaultItems() const;
    /// Start-up's step: grants every default item when one is missing.
    Routine GrantDefaultItems();
    /// The records of a login; split once the catalog fetch has ended.
    void PassThroughRemoteData(InstanceList list);
    /// Fetches the records from the backend when the inventory is online; else succeeds at once.
    void RefreshInventory(Callback<> onSuccess, OnInventoryFailure onFailure);

    /// Adds a record to the stored list, for what the device grants itself.
    void AddRecord(std::shared_ptr<ClientServerShared::Economy::ItemInstance> record);
    /// Drops a record from the stored list.
    void RemoveRecord(const ClientServerShared::Economy::ItemInstance& record);

    Event<> OnInventoryRefreshed;

private:
    ClientInventoryContainers _containersInventory{*this};
    ClientInventoryCharacters _charactersInventory;
    ClientInventoryRemote _remote{*this};
    InstanceList _rawUserInventoryData;
    std::vector<IInventory*> _allInventorys{&_containersInventory, &_charactersInventory};
};

} // namespace Vorlan
