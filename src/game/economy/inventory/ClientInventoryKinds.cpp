/*
 * Changes what the player owns, kind by kind. Containers are counted in uses, and their local
 * changes reach the stored list through the client inventory, which saves them. Characters are
 * granted in memory, and the one worn is kept in the player's profile instead of the inventory.
 * Upgrade and Unlock either ask the backend or do the work on the device, as ONLINE_INVENTORY
 * decides at compile time.
 */
#include "game/economy/inventory/ClientInventoryKinds.h"

#include "engine/base/Log.h"
#include "game/core/ClientSettings.h"
#include "game/core/Service.h"
#include "game/economy/CatalogBaseConfig.h"
#include "game/economy/EconomyService.h"
#include "game/economy/inventory/ClientInventory.h"
#include "game/online/ProfileService.h"

namespace Vorlan {

using ClientServerShared::Economy::ItemInstance;

void ClientInventoryContainers::ConsumeItem(const std::string& id, int n) {
    InventoryItem* item = Find(id);
    if (!item)
        return;
    std::optional<int>& uses = item->ItemInstance().RemainingUses;
    // With n = 1, a container with 3 uses goes down to 2, and one with 1 use is removed. A
    // container without a count is never used up.
    if (uses && *uses - n <= 0) {
        // Kept in the map until now, so the record is still the stored one.
        const std::shared_ptr<ItemInstance> record = item->SharedInstance();
        // The item and its count must not be touched after this. The local pointer keeps the
        // record alive for RemoveRecord, which finds it by address.
        Remove(id);
        _clientInventory.RemoveRecord(*record);
        return;
    }
    if (uses)
        *uses -= n;
    _clientInventory.SaveLocally();
}

void ClientInventoryContainers::AddLocally(const std::string& id, int uses) {
    const Ref<EconomyService> economy = Service<EconomyService>::Get();
    const CatalogBaseConfig* config = economy ? economy->GetItemConfig(id) : nullptr;
    if (!config)
        return;
    // An owned container gains uses instead of a second record; one without a count stays without.
    if (InventoryItem* owned = Find(id)) {
        if (owned->ItemInstance().RemainingUses)
            *owned->ItemInstance().RemainingUses += uses;
        _clientInventory.SaveLocally();
        return;
    }
    auto record = std::make_shared<ItemInstance>();
    record->ItemId = id;
    record->DisplayName = config->DisplayName;
    record->RemainingUses = uses;
    // The item and the stored list share this one record, so later changes to its uses are saved
    // too. AddRecord does the saving.
    Add(std::make_unique<InventoryItem>(record, *config));
    _clientInventory.AddRecord(record);
}

void ClientInventoryContainers::Upgrade(const std::string& id,
                                        Callback<const std::string&> onSuccess,
                                        OnInventoryFailure onFailure) {
    if constexpr (ClientSettings::ONLINE_INVENTORY) {
        _clientInventory.Remote().UpgradeContainerRemote(id, std::move(onSuccess),
                                                         std::move(onFailure));
    } else {
        const InventoryItem* item = Find(id);
        // A container that is not owned counts as success with an empty id, the same answer as for
        // one that has no upgrade.
        if (!item)
            return onSuccess(std::string());
        // Copied before the use is consumed, because taking the last use removes the item.
        const std::string upgradesTo = item->GetCatalogBaseConfig().UpgradesTo;
        ConsumeItem(id, 1);
        if (!upgradesTo.empty())
            AddLocally(upgradesTo, 1);
        onSuccess(upgradesTo);
    }
}

void ClientInventoryContainers::Unlock(const std::string& id,
                                       Callback<const std::vector<InventoryItem>&> onSuccess,
                                       OnInventoryFailure onFailure) {
    if constexpr (ClientSettings::ONLINE_INVENTORY) {
        _clientInventory.Remote().UnlockContainerRemote(
            id,
            {&_clientInventory,
             [this, id, onSuccess](const std::vector<InventoryItem>& granted) {
                 // The use goes once the backend has answered, and before the caller is told, so
                 // onSuccess sees the reduced count.
                 ConsumeItem(id, 1);
                 onSuccess(granted);
             }},
            std::move(onFailure));
    } else {
        ConsumeItem(id, 1);
        // Offline, opening a container uses it up and grants nothing.
        onSuccess({});
    }
}

void ClientInventoryCharacters::GrantLocally(const std::string& id, int amount) {
    Log::Info("Granting character locally {}", id);
    if (InventoryItem* owned = Find(id)) {
        if (owned->ItemInstance().RemainingUses)
            *owned->ItemInstance().RemainingUses += amount;
        return;
    }
    const Ref<EconomyService> economy = Service<EconomyService>::Get();
    const CatalogBaseConfig* config = economy ? economy->GetItemConfig(id) : nullptr;
    if (!config)
        return;
    auto record = std::make_shared<ItemInstance>();
    record->ItemId = config->ItemId;
    record->DisplayName = config->DisplayName;
    record->RemainingUses = amount;
    // The record is not passed to AddRecord, so SaveLocally does not write it.
    Add(std::make_unique<InventoryItem>(record, *config));
}

InventoryItem* ClientInventoryCharacters::Get(const std::string& id) {
    // Logs an absent character as an error; code for which absence is normal calls Find, as
    // GrantLocally does.
    InventoryItem* item = Find(id);
    if (!item)
        Log::Error("Trying to get character with id '{}' but it is not owned by the player", id);
    return item;
}

void ClientInventoryCharacters::Equip(const std::string& id) {
    // Checked first, so that the profile is not made to name a character the player lacks.
    if (!Owns(id)) {
        Log::Error("Trying to equip character '{}' but the character does not own it", id);
        return;
    }
    const Ref<ProfileService> profile = Service<ProfileService>::Get();
    ClientPlayerInfo* info = profile ? profile->GetClientPlayerInfo() : nullptr;
    if (!info)
        return;
    info->GetClientEntityData().Data().EquipedCharacter = id;
    info->GetClientEntityData().Save();
}

std::vector<InventoryItem*> ClientInventoryCharacters::GetEquipedItems() {
    const ClientServerShared::ProfileEntityData* record = ProfileService::EntityData();
    // The profile, the choice in it and the owned character may each be absent; the result then is
    // empty, and otherwise holds one item.
    if (record && record->EquipedCharacter)
        if (InventoryItem* item = Find(*record->EquipedCharacter))
            return {item};
    return {};
}

} // namespace Vorlan
