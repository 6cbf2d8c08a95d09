#pragma once

#include "engine/base/Callback.h"
#include "game/economy/inventory/InventoryItem.h"
#include "shared/Economy/EconomyTypes.h"

#include <stdexcept>
#include <vector>

namespace Vorlan {

namespace ErrorCodes {
class VorlanError;
}

using InstanceList = std::vector<std::shared_ptr<ClientServerShared::Economy::ItemInstance>>;
using OnInventoryFailure = Callback<const ErrorCodes::VorlanError&>;

/// Asking a kind of inventory for what it does not do: a programming error, never the player's.
struct NotSupported : std::logic_error {
    using std::logic_error::logic_error;
};

/// The owned items of one kind. Each id is held once, in the order the items were added.
class IInventory {
public:
    virtual ~IInventory() = default;

    virtual ClientServerShared::Economy::CatalogItemType ItemType() const = 0;
    virtual void GrantLocally(const std::string& id, int amount);
    virtual InventoryItem* Get(const std::string& id) = 0;
    virtual std::vector<InventoryItem*> GetAll();
    virtual bool Owns(const std::string& id) const;
    virtual void Equip(const std::string& id);
    /// Rebuilds this kind's items from the raw list, passing over other kinds and unknown ids.
    virtual void ProcessRawData(const InstanceList& list);
    virtual void Upgrade(const std::string& id, Callback<const std::string&> onSuccess,
                         OnInventoryFailure onFailure);
    virtual void Unlock(const std::string& id,
                        Callback<const std::vector<InventoryItem>&> onSuccess,
                        OnInventoryFailure onFailure);
    virtual std::vector<InventoryItem*> GetEquipedItems();

protected:
    /// The items in the order they were added.
    std::vector<std::unique_ptr<InventoryItem>> _items;

    InventoryItem* Find(const std::string& id) const;
    void Add(std::unique_ptr<InventoryItem> item);
    void Remove(const std::string& id);
};

} // namespace Vorlan
