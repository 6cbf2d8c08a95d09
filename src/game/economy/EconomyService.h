#pragma once

#include "engine/scene/Component.h"
#include "game/economy/CatalogManager.h"
#include "game/economy/OneOffRewards.h"
#include "shared/Economy/EconomyTypes.h"

#include <memory>

namespace ClientServerShared {
struct TitleDataReward;
}

namespace Vorlan {

class CatalogBaseConfig;
class EconomyConfig;
class Sprite;

/// The economy's one service: finds catalog configs by item id, gives the icon of any reward,
/// fetches the backend's catalog in the connection pipeline, and holds the one-off rewards.
class EconomyService : public Component {
public:
    /// One step of the connection pipeline; it ends after the fetch, also after a failed one.
    Routine FetchItemsRoutine();

    /// Null, after an error in the log, when no map holds the id.
    CatalogBaseConfig* GetItemConfig(const std::string& itemID) const;
    /// Characters are not looked for here: their kind reads `Unknown`.
    ClientServerShared::Economy::CatalogItemType GetTypeForItem(const std::string& itemID) const;
    const Sprite* GetIconForReward(const ClientServerShared::TitleDataReward* reward) const;
    void ProcessCatalog() {}

    OneOffRewards& GetOneOffRewards() { return *_oneOffRewards; }
    bool FetchedRemoteItems() const { return _fetchedRemoteItems; }
    const EconomyConfig* Config() const { return _economyConfig; }

private:
    void OnCreate() override;
    void OnDestroy() override;

    std::unique_ptr<OneOffRewards> _oneOffRewards;
    std::unique_ptr<CatalogManager> _catalogManager;
    EconomyConfig* _economyConfig = nullptr;
    bool _fetchedRemoteItems = false;
    bool _waitingForCatalog = false;
};

} // namespace Vorlan
