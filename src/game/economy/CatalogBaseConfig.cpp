/*
 * Holds the fields that the catalog configs share and fills them from a backend catalog item.
 * `SetServerValues` copies the item's fields as they are, then derives the item's kind and its
 * upgrade. Derived configs call it first and then read their own values from what it stored, so it
 * must have set `ItemType`, `ItemClass` and `Tags` by the time it returns.
 */
#include "game/economy/CatalogBaseConfig.h"

#include "engine/ui/Sprite.h"
#include "shared/Economy/SharedEconomyUtils.h"

namespace Vorlan {

using namespace ClientServerShared::Economy;

void CatalogBaseConfig::Describe(Fields& fields) {
    fields("Icon", Icon);
    fields("ItemType", ItemType);
    fields("Upgradable", Upgradable);
    fields("UpgradesTo", UpgradesTo);
    fields("ItemId", ItemId);
    fields("Bundle", Bundle);
    fields("CanBecomeCharacter", CanBecomeCharacter);
    fields("CatalogVersion", CatalogVersion);
    fields("Consumable", Consumable);
    fields("Container", Container);
    fields("CustomData", CustomData);
    fields("Description", Description);
    fields("DisplayName", DisplayName);
    fields("InitialLimitedEditionCount", InitialLimitedEditionCount);
    fields("IsLimitedEdition", IsLimitedEdition);
    fields("IsStackable", IsStackable);
    fields("IsTradable", IsTradable);
    fields("ItemClass", ItemClass);
    fields("ItemImageUrl", ItemImageUrl);
    fields("RealCurrencyPrices", RealCurrencyPrices);
    fields("Tags", Tags);
    fields("VirtualCurrencyPrices", VirtualCurrencyPrices);
}

bool CatalogBaseConfig::SetServerValues(const CatalogItem& item) {
    ItemId = item.ItemId;
    Bundle = item.Bundle;
    CanBecomeCharacter = item.CanBecomeCharacter;
    CatalogVersion = item.CatalogVersion;
    Consumable = item.Consumable;
    Container = item.Container;
    CustomData = item.CustomData;
    Description = item.Description;
    DisplayName = item.DisplayName;
    InitialLimitedEditionCount = item.InitialLimitedEditionCount;
    IsLimitedEdition = item.IsLimitedEdition;
    IsStackable = item.IsStackable;
    IsTradable = item.IsTradable;
    ItemClass = item.ItemClass;
    ItemImageUrl = item.ItemImageUrl;
    RealCurrencyPrices = item.RealCurrencyPrices;
    Tags = item.Tags;
    VirtualCurrencyPrices = item.VirtualCurrencyPrices;
    // Worked out from the whole item, not copied from one field; derived configs compare it with
    // the kind they stand for.
    ItemType = SharedEconomyUtils::GetCatalogItemType(item);
    if (!item.CustomData.empty()) {
        // Custom data that names no upgrade gives an empty `UpgradesTo` and thus `Upgradable`
        // false, so the two fields agree after this step.
        UpgradesTo = SharedEconomyUtils::GetUpgrade(item.CustomData).value_or("");
        Upgradable = !UpgradesTo.empty();
    }
    // The plain copy has no failing case; overrides add theirs.
    return true;
}

} // namespace Vorlan
