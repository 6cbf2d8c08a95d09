#include "shared/Economy/CatalogItem.h"

#include "engine/base/Fields.h"

namespace ClientServerShared::Economy {

void CatalogItemBundleInfo::Describe(Vorlan::Fields& fields) {
    fields("BundledItems", BundledItems);
    fields("BundledVirtualCurrencies", BundledVirtualCurrencies);
}

void CatalogItemContainerInfo::Describe(Vorlan::Fields& fields) {
    fields("KeyItemId", KeyItemId);
    fields("ItemContents", ItemContents);
    fields("VirtualCurrencyContents", VirtualCurrencyContents);
}

void CatalogItemConsumableInfo::Describe(Vorlan::Fields& fields) {
    fields("UsageCount", UsageCount);
    fields("UsagePeriod", UsagePeriod);
}

void CatalogItem::Describe(Vorlan::Fields& fields) {
    fields("ItemId", ItemId);
    fields("ItemClass", ItemClass);
    fields("CatalogVersion", CatalogVersion);
    fields("DisplayName", DisplayName);
    fields("Description", Description);
    fields("CustomData", CustomData);
    fields("ItemImageUrl", ItemImageUrl);
    fields("CanBecomeCharacter", CanBecomeCharacter);
    fields("IsStackable", IsStackable);
    fields("IsTradable", IsTradable);
    fields("IsLimitedEdition", IsLimitedEdition);
    fields("InitialLimitedEditionCount", InitialLimitedEditionCount);
    fields("Tags", Tags);
    fields("VirtualCurrencyPrices", VirtualCurrencyPrices);
    fields("RealCurrencyPrices", RealCurrencyPrices);
    fields("Bundle", Bundle);
    fields("Container", Container);
    fields("Consumable", Consumable);
}

void ItemInstance::Describe(Vorlan::Fields& fields) {
    fields("ItemId", ItemId);
    fields("ItemInstanceId", ItemInstanceId);
    fields("DisplayName", DisplayName);
    fields("CatalogVersion", CatalogVersion);
    fields("RemainingUses", RemainingUses);
}

} // namespace ClientServerShared::Economy

namespace ClientServerShared {

void CatalogItemCustomData::Describe(Vorlan::Fields& fields) { fields("Upgrade", Upgrade); }

} // namespace ClientServerShared
