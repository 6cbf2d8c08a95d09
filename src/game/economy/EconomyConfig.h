#pragma once

#include "engine/content/ConfigAsset.h"

#include <map>

namespace Vorlan {

class Sprite;
class CatalogCharacterConfig;
class CatalogItemConfig;
class CatalogBundleConfig;
class CatalogContainerConfig;

/// The catalog as the game knows it: the currency icons and every catalog config by item id.
/// The configs' catalog fields come from the backend's catalog file, which the backend serves
/// too; `ImportCatalog` copies them in once, and fails on an id that the file lacks.
class EconomyConfig : public ConfigAsset {
public:
    void Describe(Fields& fields) override;

    /// Throws `ContentError` when a config names an item that the catalog file does not have.
    void ImportCatalog();

    Asset<Sprite> SCIcon;
    Asset<Sprite> HCIcon;
    std::map<std::string, Asset<CatalogCharacterConfig>> CatalogCharacters;
    std::map<std::string, Asset<CatalogItemConfig>> CatalogInventoryItems;
    std::map<std::string, Asset<CatalogBundleConfig>> CatalogBundles;
    std::map<std::string, Asset<CatalogContainerConfig>> CatalogContainers;
    /// The backend's catalog, within the content folder.
    std::string CatalogFile = "backend/catalog.json";

private:
    bool _imported = false;
};

} // namespace Vorlan
