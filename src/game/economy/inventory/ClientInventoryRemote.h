#pragma once

#include "engine/scene/Routine.h"
#include "game/economy/inventory/IInventory.h"

namespace Vorlan {

class ClientInventory;

/// The backend's side of the inventory, used when the inventory is online: fetching the records,
/// granting the default items, and opening and upgrading containers.
class ClientInventoryRemote : public Tracked {
public:
    explicit ClientInventoryRemote(ClientInventory& inventory) : _clientInventory(inventory) {}

    void RefreshInventoryRemote(Callback<> onSuccess, OnInventoryFailure onFailure);
    /// Splits the records once the catalog fetch has ended, and stores them.
    void RefreshFromRemoteData(InstanceList list);
    void GrantDefaultItemsRemote(Callback<> onSuccess, OnInventoryFailure onFailure);
    void UnlockContainerRemote(const std::string& containerID,
                               Callback<const std::vector<InventoryItem>&> onSuccess,
                               OnInventoryFailure onFailure);
    /// Succeeds with the id of the container that the owned one became.
    void UpgradeContainerRemote(const std::string& containerID,
                                Callback<const std::string&> onSuccess,
                                OnInventoryFailure onFailure);

private:
    Routine RefreshFromRemoteDataRoutine(InstanceList list);

    ClientInventory& _clientInventory;
};

} // namespace Vorlan
