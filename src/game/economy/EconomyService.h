#pragma once

#include "game/boot/StartupParticipants.h"
#include "game/economy/CatalogManager.h"
#include "game/economy/OneOffRewards.h"
#include "game/economy/mail/MailGifts.h"
#include "game/economy/pinata/PinataManager.h"
#include "shared/Economy/EconomyTypes.h"

#include <memory>

namespace ClientServerShared {
struct TitleDataReward;
}

namespace Vorlan {

class CatalogBaseConfig;
class ClientInventory;
class EconomyConfig;
class Sprite;

/// The economy's one service: finds catalog configs by item id, gives the icon of any reward,
/// fetches the backend's catalog in the connection pipeline, holds the one-off rewards and the
/// mail gifts, and opens pinatas through its pinata manager. It is also start-up's inventory
/// step, and takes the inventory online when online mode comes on.
class EconomyService : public StartupInventory {
public:
    /// The title of the error popups of mail and pinatas, the same in every language.
    static constexpr const char* cErrorPopupTitle = "Error";

    /// The local player's inventory, or null before the profile service has set it up.
    static ClientInventory* Inventory();

    Routine GrantDefaultItems() override;

    /// One step of the connection pipeline; it ends after the fetch, also after a failed one.
    Routine FetchItemsRoutine();

    /// Null, after an error in the log, when no map holds the id.
    CatalogBaseConfig* GetItemConfig(const std::string& itemID) const;
    /// Characters are not looked for here: their kind reads `Unknown`.
    ClientServerShared::Economy::CatalogItemType GetTypeForItem(const std::string& itemID) const;
    const Sprite* GetIconForReward(const ClientServerShared::TitleDataReward* reward) const;
    void ProcessCatalog() {}

    OneOffRewards& GetOneOffRewards() { return *_oneOffRewards; }
    MailGifts& GetMailGifts() { return _mailGifts; }
    /// Made when the service starts.
    ::Vorlan::PinataManager& PinataManager() { return *_pinataManager; }
    bool FetchedRemoteItems() const { return _fetchedRemoteItems; }
    const EconomyConfig* Config() const { return _economyConfig; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnOnlineModeChanged(bool online);

    std::unique_ptr<::Vorlan::PinataManager> _pinataManager;
    std::unique_ptr<OneOffRewards> _oneOffRewards;
    MailGifts _mailGifts;
    std::unique_ptr<CatalogManager> _catalogManager;
    EconomyConfig* _economyConfig = nullptr;
    bool _fetchedRemoteItems = false;
    bool _waitingForCatalog = false;
};

} // namespace Vorlan
