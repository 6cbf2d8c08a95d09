#pragma once

#include "shared/Economy/CatalogItem.h"
#include "shared/TitleDataReward.h"

#include <memory>

namespace Vorlan {

class CatalogBaseConfig;

/// One owned catalog item: its backend record, shared with the inventory's raw list so that a
/// used-up count reaches what is stored, and its catalog config.
class InventoryItem {
public:
    InventoryItem(std::shared_ptr<ClientServerShared::Economy::ItemInstance> itemInstance,
                  const CatalogBaseConfig& config);

    const std::string& ID() const { return _id; }
    ClientServerShared::Economy::ItemInstance& ItemInstance() const { return *_itemInstance; }
    const std::shared_ptr<ClientServerShared::Economy::ItemInstance>& SharedInstance() const {
        return _itemInstance;
    }
    const CatalogBaseConfig& GetCatalogBaseConfig() const { return *_catalogConfig; }

    /// The item as a reward: not a currency, and this catalog item.
    ClientServerShared::TitleDataReward GetAsReward() const;

private:
    std::string _id;
    std::shared_ptr<ClientServerShared::Economy::ItemInstance> _itemInstance;
    const CatalogBaseConfig* _catalogConfig;
};

} // namespace Vorlan
