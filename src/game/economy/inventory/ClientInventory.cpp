/*
 * Holds the player's item records and keeps three things in step: the raw list, the inventories
 * per kind, and the text in the preferences. Records come in from storage or the backend through
 * ProcessRawData, which replaces the list, passes it to each inventory and then raises the event.
 * Local changes go the other way, through AddRecord, RemoveRecord or SaveLocally, which write the
 * whole list again.
 */
#include "game/economy/inventory/ClientInventory.h"

#include "engine/base/Fields.h"
#include "engine/base/Log.h"
#include "engine/platform/Preferences.h"
#include "game/core/ClientSettings.h"
#include "game/core/Service.h"
#include "game/core/titledata/TitleDataService.h"
#include "game/economy/CatalogBaseConfig.h"
#include "game/economy/EconomyService.h"

#include <algorithm>

namespace Vorlan {

using ClientServerShared::Economy::ItemInstance;

ClientInventory::ClientInventory() {
    if (!Service<EconomyService>::Exists())
        throw std::logic_error("The inventory needs the economy service");
}

void ClientInventory::LoadDataFromStorage() {
    const std::string stored = Preferences::GetString(cStorageKey);
    // A first run ends here with an empty list saved; nothing is split and OnInventoryRefreshed is
    // not raised.
    if (stored.empty()) {
        Log::Info("No inventory found in storage");
        _rawUserInventoryData.clear();
        SaveLocally();
        return;
    }
    InstanceList list;
    try {
        // The whole array is converted before the first push, so one bad record leaves the list
        // empty rather than half filled.
        for (const ItemInstance& record : FromJson<std::vector<ItemInstance>>(Json::Parse(stored)))
            list.push_back(std::make_shared<ItemInstance>(record));
    } catch (const JsonError& error) {
        // An unreadable record is kept for a later look rather than overwritten.
        Log::Error("The stored inventory cannot be read: {}", error.what());
    }
    ProcessRawData(std::move(list));
}

void ClientInventory::ProcessRawData(InstanceList list) {
    _rawUserInventoryData = std::move(list);
    for (IInventory* inventory : _allInventorys)
        inventory->ProcessRawData(_rawUserInventoryData);
    // Raised last, so that listeners find both inventories already working from the new list.
    OnInventoryRefreshed.Raise();
}

void ClientInventory::SaveLocally() const {
    std::vector<ItemInstance> records;
    // Reads the records' present values through the shared pointers, so a use count changed in
    // place needs just this call to be stored.
    for (const std::shared_ptr<ItemInstance>& record : _rawUserInventoryData)
        records.push_back(*record);
    Preferences::SetString(cStorageKey, ToJson(records).DumpIndented());
}

bool ClientInventory::OwnsItem(const std::string& id) const {
    return std::any_of(_allInventorys.begin(), _allInventorys.end(),
                       [&](const IInventory* inventory) { return inventory->Owns(id); });
}

void ClientInventory::GrantItemLocally(const std::string& id, int amount) {
    const Ref<EconomyService> economy = Service<EconomyService>::Get();
    const CatalogBaseConfig* config = economy ? economy->GetItemConfig(id) : nullptr;
    if (!config) {
        Log::Error("Trying to grant item {} locally that does not exist in the configs", id);
        return;
    }
    for (IInventory* inventory : _allInventorys)
        if (inventory->ItemType() == config->ItemType)
            inventory->GrantLocally(id, amount);
}

bool ClientInventory::IsMissingDefaultItems() const {
    const Ref<EconomyService> economy = Service<EconomyService>::Get();
    bool missing = false;
    for (const std::string& id : TitleDataService::CurrentTitleData().Equipment.DefaultItems) {
        // An id unknown to the catalog is logged but does not count as missing, since granting it
        // could not succeed. The loop goes on after the first missing item so that all unknown ids
        // are logged.
        if (economy && economy->GetItemConfig(id))
            missing = missing || !OwnsItem(id);
        else
            Log::Error("Trying to grant a default item '{}' that does not exist in the catalog",
                       id);
    }
    return missing;
}

Routine ClientInventory::GrantDefaultItems() {
    if (IsMissingDefaultItems()) {
        Log::Info("Player is missing some default items");
        // The amount 0 lets the whole list be granted when a single item is missing: a character
        // already owned keeps its use count.
        for (const std::string& id : TitleDataService::CurrentTitleData().Equipment.DefaultItems)
            GrantItemLocally(id, 0);
    } else {
        Log::Info("Player has all the default items already");
    }
    co_await NextFrame();
}

void ClientInventory::PassThroughRemoteData(InstanceList list) {
    _remote.RefreshFromRemoteData(std::move(list));
}

void ClientInventory::RefreshInventory(Callback<> onSuccess, OnInventoryFailure onFailure) {
    // With the inventory offline, onFailure is never called.
    if constexpr (ClientSettings::ONLINE_INVENTORY)
        _remote.RefreshInventoryRemote(std::move(onSuccess), std::move(onFailure));
    else
        onSuccess();
}

void ClientInventory::AddRecord(std::shared_ptr<ItemInstance> record) {
    _rawUserInventoryData.push_back(std::move(record));
    SaveLocally();
}

void ClientInventory::RemoveRecord(const ItemInstance& record) {
    // Compares addresses, not ids, so another record with the same ItemId stays.
    std::erase_if(_rawUserInventoryData,
                  [&](const std::shared_ptr<ItemInstance>& held) { return held.get() == &record; });
    SaveLocally();
}

} // namespace Vorlan
