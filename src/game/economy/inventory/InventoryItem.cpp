/*
 * Ties a backend record, held jointly with whoever else shares it, to a catalog config that is
 * only pointed at and so must outlive the item.
 */
#include "game/economy/inventory/InventoryItem.h"

#include "game/economy/CatalogBaseConfig.h"

namespace Vorlan {

InventoryItem::InventoryItem(
    std::shared_ptr<ClientServerShared::Economy::ItemInstance> itemInstance,
    const CatalogBaseConfig& config)
    : _id(config.ItemId), _itemInstance(std::move(itemInstance)), _catalogConfig(&config) {}

ClientServerShared::TitleDataReward InventoryItem::GetAsReward() const {
    ClientServerShared::TitleDataReward reward;
    reward.IsCurrency = false;
    reward.CatalogItemID = _itemInstance->ItemId;
    return reward;
}

} // namespace Vorlan
