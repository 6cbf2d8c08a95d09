#pragma once

#include "engine/content/ConfigAsset.h"
#include "engine/content/Template.h"

#include <string_view>
#include <vector>

// The shop's assets: what the Store tab will sell, by category. No part of the game reads their
// contents yet; they are kept with the equipment screen, whose characters the shop will sell
// beside hats, outfits and styles.

namespace Vorlan {

class CameraConfig;
class Sprite;
class VisualsConfig;

enum class ItemCategory { None = 0, Hats = 1, Outfits = 2, Styles = 3 };

/// One thing the shop sells.
class StoreItem : public ConfigAsset {
public:
    // Where the editor lays the item's fields out.
    static constexpr std::string_view LEFT_VERTICAL_GROUP = "Split/Left";
    static constexpr std::string_view STATS_BOX_GROUP = "Split/Left/Stats";
    static constexpr std::string_view GENERAL_SETTINGS_VERTICAL_GROUP =
        "Split/Left/General Settings/Split/Right";

    void Describe(Fields& fields) override;

    Asset<Sprite> Icon;
    Template<SceneObject> Prefab;
    std::string ID;
    std::string Name;
    int32_t Cost = 100;
    bool PurchasedAtStart = false;
};

/// A hat, worn on the head at an offset and scale of its own.
class StoreItemHat : public StoreItem {
public:
    void Describe(Fields& fields) override;

    Vector3 Offset;
    float Scale = 1;
};

/// An outfit, which may leave room for a hat.
class StoreItemOutfit : public StoreItem {
public:
    void Describe(Fields& fields) override;

    bool SupportsHat = true;
    float HatScale = 1;
    Vector3 HatOffset;
};

/// A style: a look of the world, as a map's visuals give it.
class StoreItemStyle : public StoreItem {
public:
    void Describe(Fields& fields) override;

    Asset<VisualsConfig> VisualConfig;
};

/// One shelf of the shop, with the way its items are shown and bought.
class StoreCategory : public ConfigAsset {
public:
    void Describe(Fields& fields) override;

    std::string Name;
    bool Enabled = true;
    ::Vorlan::ItemCategory ItemCategory = ::Vorlan::ItemCategory::None;
    bool AllowPurchaseButton = false;
    bool RandomUnlockButton = false;
    bool RenderIcons = true;
    Asset<CameraConfig> IconRenderCameraConfig;
    int32_t TotalCostOfItems = 0;
    std::vector<Asset<StoreItem>> Items;
};

/// The shop's categories, which the config finder holds.
class StoreConfig : public ConfigAsset {
public:
    void Describe(Fields& fields) override;

    std::vector<Asset<StoreCategory>> StoreCategories;
};

} // namespace Vorlan
