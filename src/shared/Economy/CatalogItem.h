#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Vorlan {
class Fields;
}

namespace ClientServerShared::Economy {

/// What opening a bundle gives.
struct CatalogItemBundleInfo {
    void Describe(Vorlan::Fields& fields);

    std::vector<std::string> BundledItems;
    std::map<std::string, int> BundledVirtualCurrencies;
};

/// What opening a container gives.
struct CatalogItemContainerInfo {
    void Describe(Vorlan::Fields& fields);

    std::optional<std::string> KeyItemId;
    std::vector<std::string> ItemContents;
    /// Currency key ("SC", "HC") to amount.
    std::map<std::string, int> VirtualCurrencyContents;
};

/// How often an item can be used before it is gone.
struct CatalogItemConsumableInfo {
    void Describe(Vorlan::Fields& fields);

    std::optional<int> UsageCount;
    std::optional<int> UsagePeriod;
};

/// One item of the backend's catalog, in the backend's own form. The backend serves these, and
/// the game's catalog configs are made from the same file.
struct CatalogItem {
    void Describe(Vorlan::Fields& fields);

    std::string ItemId;
    std::string ItemClass;
    std::string CatalogVersion;
    std::string DisplayName;
    std::string Description;
    std::string CustomData;
    std::string ItemImageUrl;
    bool CanBecomeCharacter = false;
    bool IsStackable = false;
    bool IsTradable = false;
    bool IsLimitedEdition = false;
    int InitialLimitedEditionCount = 0;
    std::vector<std::string> Tags;
    std::map<std::string, int> VirtualCurrencyPrices;
    std::map<std::string, int> RealCurrencyPrices;
    std::optional<CatalogItemBundleInfo> Bundle;
    std::optional<CatalogItemContainerInfo> Container;
    std::optional<CatalogItemConsumableInfo> Consumable;
};

/// An owned copy of a catalog item, as the backend's inventory holds it. Only these fields are
/// read and written by the game; an absent use count means the item is not counted in uses.
struct ItemInstance {
    void Describe(Vorlan::Fields& fields);

    std::string ItemId;
    std::optional<std::string> ItemInstanceId;
    std::optional<std::string> DisplayName;
    std::optional<std::string> CatalogVersion;
    std::optional<int> RemainingUses;
};

} // namespace ClientServerShared::Economy

namespace ClientServerShared {

/// The custom data of a catalog item: the id of the item that it upgrades to.
struct CatalogItemCustomData {
    void Describe(Vorlan::Fields& fields);

    std::string Upgrade;
};

} // namespace ClientServerShared
