#pragma once

#include "engine/content/ConfigAsset.h"
#include "shared/Economy/CatalogItem.h"
#include "shared/Economy/EconomyTypes.h"

namespace Vorlan {

class Sprite;

/// One item of the catalog as the game holds it: its icon and kind, the fields of the backend's
/// catalog item, and what it upgrades to. The catalog fields are imported from the backend's
/// catalog file when the economy config is made (`SetServerValues`), so both share one source.
class CatalogBaseConfig : public ConfigAsset {
public:
    void Describe(Fields& fields) override;

    /// Copies the catalog item into this config; false when the item does not fit it.
    virtual bool SetServerValues(const ClientServerShared::Economy::CatalogItem& item);

    Asset<Sprite> Icon;
    ClientServerShared::Economy::CatalogItemType ItemType =
        ClientServerShared::Economy::CatalogItemType::Unknown;
    bool Upgradable = false;
    std::string UpgradesTo;

    std::string ItemId;
    std::optional<ClientServerShared::Economy::CatalogItemBundleInfo> Bundle;
    bool CanBecomeCharacter = false;
    std::string CatalogVersion;
    std::optional<ClientServerShared::Economy::CatalogItemConsumableInfo> Consumable;
    std::optional<ClientServerShared::Economy::CatalogItemContainerInfo> Container;
    std::string CustomData;
    std::string Description;
    std::string DisplayName;
    int InitialLimitedEditionCount = 0;
    bool IsLimitedEdition = false;
    bool IsStackable = false;
    bool IsTradable = false;
    std::string ItemClass;
    std::string ItemImageUrl;
    std::map<std::string, int> RealCurrencyPrices;
    std::vector<std::string> Tags;
    std::map<std::string, int> VirtualCurrencyPrices;
};

} // namespace Vorlan
