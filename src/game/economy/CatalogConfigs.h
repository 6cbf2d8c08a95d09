#pragma once

#include "game/economy/CatalogBaseConfig.h"

// The catalog configs of the items that are not characters: inventory items such as emotes,
// bundles, and containers such as pinatas.

namespace Vorlan {

struct PinataConfig;

/// An inventory item, such as an emote.
class CatalogItemConfig : public CatalogBaseConfig {
public:
    void Describe(Fields& fields) override;
    bool SetServerValues(const ClientServerShared::Economy::CatalogItem& item) override;

    ClientServerShared::Economy::InventoryItemType InventoryItemType =
        ClientServerShared::Economy::InventoryItemType::Unknown;
};

/// A bundle of items and currency.
class CatalogBundleConfig : public CatalogBaseConfig {
public:
    void Describe(Fields& fields) override;
    bool SetServerValues(const ClientServerShared::Economy::CatalogItem& item) override;

    ClientServerShared::Economy::BundleType BundleType =
        ClientServerShared::Economy::BundleType::Unknown;
    ClientServerShared::Economy::Tier BundleTier = ClientServerShared::Economy::Tier::None;
    /// Set in content, not by the import.
    const struct PinataConfig* PinataConfig = nullptr;
};

/// A container that is opened one use at a time; a pinata takes its look from its tier.
class CatalogContainerConfig : public CatalogBaseConfig {
public:
    void Describe(Fields& fields) override;
    bool SetServerValues(const ClientServerShared::Economy::CatalogItem& item) override;

    ClientServerShared::Economy::ContainerType ContainerType =
        ClientServerShared::Economy::ContainerType::Unknown;
    ClientServerShared::Economy::Tier Tier = ClientServerShared::Economy::Tier::None;
    /// The pinata of its tier, or null.
    const struct PinataConfig* PinataConfig = nullptr;
};

} // namespace Vorlan
