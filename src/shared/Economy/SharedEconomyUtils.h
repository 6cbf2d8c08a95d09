#pragma once

#include "shared/Economy/CatalogItem.h"
#include "shared/Economy/EconomyTypes.h"

#include <optional>

/// Rules of the catalog that the game and the server functions share.
namespace ClientServerShared::Economy::SharedEconomyUtils {

/// A "character" item class (any case) wins over bundle and container info; an item without
/// bundle or container info is an inventory item.
CatalogItemType GetCatalogItemType(const CatalogItem& item);

/// The first tag that names a tier, ignoring case; `None` when no tag does.
Tier GetTierFromTags(const std::vector<std::string>& tags);

/// The id that an item's custom data says it upgrades to; none for empty or unreadable data.
std::optional<std::string> GetUpgrade(const std::string& customData);

} // namespace ClientServerShared::Economy::SharedEconomyUtils
