/*
 * Pairs the fields of the shop's assets with the names they are described by, and holds no shop
 * logic. A category refers to its items through the base item type, so hats, outfits and styles
 * can share one list.
 */
#include "game/economy/equipment/StoreConfig.h"

#include "engine/ui/Sprite.h"
#include "game/device/GraphicsConfig.h"
#include "game/world/camera/CameraConfig.h"

namespace Vorlan {

VORLAN_CONFIG(StoreItem);
VORLAN_CONFIG(StoreItemHat);
VORLAN_CONFIG(StoreItemOutfit);
VORLAN_CONFIG(StoreItemStyle);
VORLAN_CONFIG(StoreCategory);
VORLAN_CONFIG(StoreConfig);

void StoreItem::Describe(Fields& fields) {
    fields("Icon", Icon);
    fields("Prefab", Prefab);
    fields("ID", ID);
    fields("Name", Name);
    fields("Cost", Cost);
    fields("PurchasedAtStart", PurchasedAtStart);
}

void StoreItemHat::Describe(Fields& fields) {
    // The base's fields are described first; without this call a hat would lose its icon, price
    // and the other common fields.
    StoreItem::Describe(fields);
    fields("Offset", Offset);
    fields("Scale", Scale);
}

void StoreItemOutfit::Describe(Fields& fields) {
    StoreItem::Describe(fields);
    fields("SupportsHat", SupportsHat);
    fields("HatScale", HatScale);
    fields("HatOffset", HatOffset);
}

void StoreItemStyle::Describe(Fields& fields) {
    StoreItem::Describe(fields);
    fields("VisualConfig", VisualConfig);
}

void StoreCategory::Describe(Fields& fields) {
    fields("Name", Name);
    fields("Enabled", Enabled);
    fields("ItemCategory", ItemCategory);
    fields("AllowPurchaseButton", AllowPurchaseButton);
    fields("RandomUnlockButton", RandomUnlockButton);
    fields("RenderIcons", RenderIcons);
    fields("IconRenderCameraConfig", IconRenderCameraConfig);
    // A described value like the others: nothing here adds it up from Items, so changing an item's
    // Cost leaves it as it was.
    fields("TotalCostOfItems", TotalCostOfItems);
    fields("Items", Items);
}

void StoreConfig::Describe(Fields& fields) { fields("StoreCategories", StoreCategories); }

} // namespace Vorlan
