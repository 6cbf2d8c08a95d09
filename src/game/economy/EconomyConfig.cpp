/*
 * Fills the catalog configs from the catalog file, matching each map key to an item's `ItemId`.
 * Catalog items that no map names are simply left out. The whole import runs at most once to
 * completion.
 */
#include "game/economy/EconomyConfig.h"

#include "engine/ui/Sprite.h"
#include "game/economy/CatalogCharacterConfig.h"
#include "game/economy/CatalogConfigs.h"

#include <fmt/core.h>

namespace Vorlan {

using ClientServerShared::Economy::CatalogItem;

VORLAN_CONFIG(EconomyConfig);

namespace {

template <class Config>
void Import(const std::map<std::string, Asset<Config>>& configs,
            const std::vector<CatalogItem>& catalog, const std::string& file) {
    for (const auto& [itemId, config] : configs) {
        const auto item = std::find_if(catalog.begin(), catalog.end(),
                                       [&](const CatalogItem& i) { return i.ItemId == itemId; });
        // Checked before the null test below, so an id must be in the catalog even when its config
        // is empty.
        if (item == catalog.end())
            throw ContentError(fmt::format("{}: no catalog item '{}'", file, itemId));
        // The result is not used: a config whose item class doesn't match logs that itself, and
        // the import goes on.
        if (config)
            config->SetServerValues(*item);
    }
}

} // namespace

void EconomyConfig::Describe(Fields& fields) {
    fields("SCIcon", SCIcon);
    fields("HCIcon", HCIcon);
    fields("CatalogCharacters", CatalogCharacters);
    fields("CatalogInventoryItems", CatalogInventoryItems);
    fields("CatalogBundles", CatalogBundles);
    fields("CatalogContainers", CatalogContainers);
    fields("CatalogFile", CatalogFile);
}

void EconomyConfig::ImportCatalog() {
    if (_imported)
        return;
    const auto catalog = Assets::ReadSettings<std::vector<CatalogItem>>(CatalogFile);
    Import(CatalogCharacters, catalog, CatalogFile);
    Import(CatalogInventoryItems, catalog, CatalogFile);
    Import(CatalogBundles, catalog, CatalogFile);
    Import(CatalogContainers, catalog, CatalogFile);
    // Set last, so after a throw the next call starts again from the first map; configs filled
    // before the throw keep their values.
    _imported = true;
}

} // namespace Vorlan
