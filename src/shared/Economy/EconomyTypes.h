#pragma once

namespace ClientServerShared::Economy {

/// What a catalog item is, as the game and the server functions both tell it.
enum class CatalogItemType {
    Unknown = 0,
    Bundle = 1,
    Container = 2,
    InventoryItem = 3,
    Character = 4
};

/// The kind of an inventory item, from its item class.
enum class InventoryItemType { Unknown = 0, Character = 1, Emote = 2 };

/// The kind of a bundle, from its item class.
enum class BundleType { Unknown = 0, StoreBundle = 1 };

/// The kind of a container, from its item class.
enum class ContainerType { Unknown = 0, Pinata = 1 };

/// How grand a container or bundle is, from its tags.
enum class Tier { None = 0, Tier1 = 1, Tier2 = 2, Tier3 = 3, Tier4 = 4 };

} // namespace ClientServerShared::Economy

/// The rewards that are paid once an account.
enum class OneOffRewardType { Facebook = 0 };
