/*
 * Answers what a catalog id or a reward looks like, and runs the inventory's start-up and online
 * steps. `OnCreate` imports the catalog, so lookups by id work from then on; `OnStart` adds what
 * depends on other services. The inventory itself belongs to the player info of the profile
 * service and is looked up at each use. `FetchItemsRoutine` only asks the backend for its catalog
 * and doesn't change the configs that the lookups read.
 */
#include "game/economy/EconomyService.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "engine/ui/Sprite.h"
#include "game/core/ClientSettings.h"
#include "game/core/ConfigFinder.h"
#include "game/core/Service.h"
#include "game/core/network/NetworkService.h"
#include "game/economy/CatalogCharacterConfig.h"
#include "game/economy/CatalogConfigs.h"
#include "game/economy/EconomyConfig.h"
#include "game/economy/inventory/ClientInventory.h"
#include "game/online/ProfileService.h"
#include "game/online/VorlanError.h"
#include "shared/TitleDataReward.h"

namespace Vorlan {

using ClientServerShared::CurrencyType;
using ClientServerShared::Economy::CatalogItemType;

VORLAN_COMPONENT(EconomyService);

namespace {

template <class Config>
CatalogBaseConfig* Find(const std::map<std::string, Asset<Config>>& configs,
                        const std::string& itemID) {
    const auto found = configs.find(itemID);
    // Null for an unknown id, and also for a known id whose asset is empty, so callers need only
    // one test.
    return found == configs.end() ? nullptr : found->second.Get();
}

} // namespace

void EconomyService::OnCreate() {
    Service<EconomyService>::Register(this);
    Service<StartupInventory>::Register(this, true);
    _catalogManager = std::make_unique<CatalogManager>();
    _oneOffRewards = std::make_unique<OneOffRewards>();
    const ConfigFinder* finder = ConfigFinder::Instance();
    _economyConfig = finder ? finder->EconomyConfig() : nullptr;
    if (!_economyConfig) {
        // The service stays registered without a config; the lookups below each check for that and
        // answer null or `Unknown`.
        Log::Error("No economy config: the catalog is empty");
        return;
    }
    try {
        _economyConfig->ImportCatalog();
    } catch (const ContentError& error) {
        // A failed import is only logged: `_economyConfig` stays set, so ids are still found, but
        // configs after the failing one lack their backend values.
        Log::Error("{}", error.what());
    }
}

void EconomyService::OnDestroy() {
    Service<EconomyService>::Unregister(this, true);
    Service<StartupInventory>::Unregister(this, true);
}

void EconomyService::OnStart() {
    // Made only now, since it looks up services that register after this one.
    _pinataManager = std::make_unique<::Vorlan::PinataManager>();
    if (const Ref<NetworkService> network = Service<NetworkService>::Get())
        network->OnOnlineModeChanged.Subscribe(this, &EconomyService::OnOnlineModeChanged);
}

// Null while there is no profile service or no player info yet, so every caller has to check.
ClientInventory* EconomyService::Inventory() {
    const Ref<ProfileService> profile = Service<ProfileService>::Get();
    ClientPlayerInfo* info = profile ? profile->GetClientPlayerInfo() : nullptr;
    return info ? info->GetInventory() : nullptr;
}

Routine EconomyService::GrantDefaultItems() {
    // Without an inventory the routine ends at once and grants nothing.
    if (ClientInventory* inventory = Inventory()) {
        Routine grant = inventory->GrantDefaultItems();
        co_await grant;
    }
}

// The game is not logged in at start-up, so its default items were granted on the device; once
// online, the backend grants them for good and the inventory takes the backend's records.
void EconomyService::OnOnlineModeChanged(bool online) {
    ClientInventory* inventory = Inventory();
    if (!ClientSettings::ONLINE_INVENTORY || !online || !inventory)
        return;
    inventory->Remote().GrantDefaultItemsRemote({this,
                                                 [] {
                                                     // Looked up again instead of captured, as the answer
                                                     // arrives later and the inventory may be gone or
                                                     // replaced by then.
                                                     if (ClientInventory* granted = Inventory())
                                                         granted->RefreshInventory(nullptr,
                                                                                   nullptr);
                                                 }},
                                                nullptr);
}

Routine EconomyService::FetchItemsRoutine() {
    // Set before the request goes out: if a callback ran during the call, setting it afterwards
    // would undo that callback and the loop below would wait for good.
    _waitingForCatalog = true;
    _catalogManager->FetchCatalog({this, [this] { _waitingForCatalog = false; }},
                                  {this, [this](const ErrorCodes::VorlanError& error) {
                                       Log::Error("{}", error.ToString());
                                       // A failure ends the wait too, so an unreachable backend
                                       // doesn't hold up whoever awaits this routine.
                                       _waitingForCatalog = false;
                                   }});
    while (_waitingForCatalog)
        co_await NextFrame();
    // Reached after success and failure alike, so it tells that the fetch has ended, not that it
    // worked.
    _fetchedRemoteItems = true;
}

CatalogBaseConfig* EconomyService::GetItemConfig(const std::string& itemID) const {
    CatalogBaseConfig* config = nullptr;
    if (_economyConfig) {
        // The first map with a usable config wins: an id in both bundles and containers gives the
        // bundle.
        config = Find(_economyConfig->CatalogInventoryItems, itemID);
        if (!config)
            config = Find(_economyConfig->CatalogBundles, itemID);
        if (!config)
            config = Find(_economyConfig->CatalogContainers, itemID);
        if (!config)
            config = Find(_economyConfig->CatalogCharacters, itemID);
    }
    // A miss is logged as an error, so this is not the call for testing whether an id exists.
    if (!config)
        Log::Error("Could not find config with ID '{}'", itemID);
    return config;
}

// Goes by which map holds the id, not by the config's `ItemType`, so it works even if the import
// failed; it logs nothing on a miss.
CatalogItemType EconomyService::GetTypeForItem(const std::string& itemID) const {
    if (!_economyConfig)
        return CatalogItemType::Unknown;
    if (_economyConfig->CatalogInventoryItems.contains(itemID))
        return CatalogItemType::InventoryItem;
    if (_economyConfig->CatalogBundles.contains(itemID))
        return CatalogItemType::Bundle;
    if (_economyConfig->CatalogContainers.contains(itemID))
        return CatalogItemType::Container;
    return CatalogItemType::Unknown;
}

const Sprite*
EconomyService::GetIconForReward(const ClientServerShared::TitleDataReward* reward) const {
    if (!reward) {
        Log::Error("NULL titleDataReward passed into GetIconForReward");
        return nullptr;
    }
    // The currency flag decides first: a currency reward never reaches the item lookup, even if it
    // also carries an item id.
    if (reward->IsCurrency) {
        if (reward->CurrencyType == CurrencyType::HC)
            return _economyConfig ? _economyConfig->HCIcon.Get() : nullptr;
        if (reward->CurrencyType == CurrencyType::SC)
            return _economyConfig ? _economyConfig->SCIcon.Get() : nullptr;
        Log::Error("No icon for currency type {}", NameOf(reward->CurrencyType));
        return nullptr;
    }
    // The id is optional, so its presence is tested before its text; both a missing and an empty
    // id end here.
    if (!reward->CatalogItemID || reward->CatalogItemID->empty()) {
        Log::Error("Reward is not a currency and has no CatalogItemID defined!");
        return nullptr;
    }
    const CatalogBaseConfig* config = GetItemConfig(*reward->CatalogItemID);
    // An unknown id was already logged by `GetItemConfig`, so null is passed on without a second
    // message.
    return config ? config->Icon.Get() : nullptr;
}

} // namespace Vorlan
