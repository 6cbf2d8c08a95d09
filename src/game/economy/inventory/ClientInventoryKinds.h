#pragma once

#include "game/economy/inventory/IInventory.h"

// The two kinds of owned item: containers, opened one use at a time, and characters, one of
// which is worn.

namespace Vorlan {

class ClientInventory;

/// The owned containers (pinatas).
class ClientInventoryContainers : public IInventory {
public:
    explicit ClientInventoryContainers(ClientInventory& inventory) : _clientInventory(inventory) {}

    ClientServerShared::Economy::CatalogItemType ItemType() const override {
        return ClientServerShared::Economy::CatalogItemType::Container;
    }
    InventoryItem* Get(const std::string& id) override { return Find(id); }
    /// Upgrades an owned container: one use goes, and the container it upgrades to comes with one.
    void Upgrade(const std::string& id, Callback<const std::string&> onSuccess,
                 OnInventoryFailure onFailure) override;
    /// Opens an owned container, using one use up.
    void Unlock(const std::string& id, Callback<const std::vector<InventoryItem>&> onSuccess,
                OnInventoryFailure onFailure) override;

    /// Uses `n` uses of an owned container; one with none left is gone, also after a restart.
    void ConsumeItem(const std::string& id, int n);
    /// Adds a container with a number of uses to the stored list.
    void AddLocally(const std::string& id, int uses);

private:
    ClientInventory& _clientInventory;
};

/// The owned characters.
class ClientInventoryCharacters : public IInventory {
public:
    ClientServerShared::Economy::CatalogItemType ItemType() const override {
        return ClientServerShared::Economy::CatalogItemType::Character;
    }
    /// Adds uses to an owned character, or owns a new one for this run.
    void GrantLocally(const std::string& id, int amount) override;
    InventoryItem* Get(const std::string& id) override;
    /// Wears an owned character, and saves the choice.
    void Equip(const std::string& id) override;
    std::vector<InventoryItem*> GetEquipedItems() override;
};

} // namespace Vorlan
