/*
 * Holds the storage that every kind of inventory shares: a list of owned items, rebuilt from the
 * backend's raw records and searched by id from front to back. ProcessRawData keeps the records
 * whose catalog type matches ItemType() and asks Find before each Add, because Add appends without
 * checking for duplicates. Operations that a kind may lack throw NotSupported here, so a derived
 * class overrides the ones it offers.
 */
#include "game/economy/inventory/IInventory.h"

#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "game/core/Service.h"
#include "game/economy/CatalogBaseConfig.h"
#include "game/economy/EconomyService.h"

#include <algorithm>

namespace Vorlan {

void IInventory::GrantLocally(const std::string&, int) {
    throw NotSupported("GrantLocally is not supported by this inventory");
}

// The pointers are borrowed from _items: they dangle once their item is removed or ProcessRawData
// runs again.
std::vector<InventoryItem*> IInventory::GetAll() {
    std::vector<InventoryItem*> all;
    for (const std::unique_ptr<InventoryItem>& item : _items)
        all.push_back(item.get());
    return all;
}

bool IInventory::Owns(const std::string& id) const { return Find(id) != nullptr; }

void IInventory::Equip(const std::string&) {
    throw NotSupported("Equip is not supported by this inventory");
}

// The old items are destroyed before anything else, so the list is empty even if no record
// qualifies. Without an economy service every config is null, and each record is logged and passed
// over.
void IInventory::ProcessRawData(const InstanceList& list) {
    _items.clear();
    const Ref<EconomyService> economy = Service<EconomyService>::Get();
    for (const std::shared_ptr<ClientServerShared::Economy::ItemInstance>& record : list) {
        const CatalogBaseConfig* config =
            economy ? economy->GetItemConfig(record->ItemId) : nullptr;
        if (!config) {
            Log::Error("NULL config for item {}", record->ItemId);
            continue;
        }
        // Of two records with one id, the first is kept.
        if (config->ItemType == ItemType() && !Find(config->ItemId))
            Add(std::make_unique<InventoryItem>(record, *config));
    }
}

void IInventory::Upgrade(const std::string&, Callback<const std::string&>, OnInventoryFailure) {
    throw NotSupported("Upgrade is not supported by this inventory");
}

void IInventory::Unlock(const std::string&, Callback<const std::vector<InventoryItem>&>,
                        OnInventoryFailure) {
    throw NotSupported("Unlock is not supported by this inventory");
}

std::vector<InventoryItem*> IInventory::GetEquipedItems() {
    throw NotSupported("GetEquipedItems is not supported by this inventory");
}

InventoryItem* IInventory::Find(const std::string& id) const {
    for (const std::unique_ptr<InventoryItem>& item : _items)
        if (item->ID() == id)
            return item.get();
    return nullptr;
}

void IInventory::Add(std::unique_ptr<InventoryItem> item) { _items.push_back(std::move(item)); }

// An id that is not held leaves the list as it is; otherwise the item itself is destroyed.
void IInventory::Remove(const std::string& id) {
    std::erase_if(_items,
                  [&](const std::unique_ptr<InventoryItem>& item) { return item->ID() == id; });
}

} // namespace Vorlan
