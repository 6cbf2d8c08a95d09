/*
 * Imports backend catalog items into the configs for inventory items, bundles and containers. Each
 * `SetServerValues` first runs the base copy, then has `ReadItemClass` turn the item class text
 * into the config's own enum, and goes on to the tier only after a match. The order matters,
 * because `ReadItemClass` takes no item: it reads the `ItemType`, `ItemClass` and `DisplayName`
 * that the base copy has just stored.
 */
#include "game/economy/CatalogConfigs.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/ui/Sprite.h"
#include "game/core/ConfigFinder.h"
#include "game/economy/PinatasConfig.h"
#include "shared/Economy/SharedEconomyUtils.h"

#include <fmt/format.h>

namespace Vorlan {

using namespace ClientServerShared::Economy;

VORLAN_CONFIG(CatalogItemConfig);
VORLAN_CONFIG(CatalogBundleConfig);
VORLAN_CONFIG(CatalogContainerConfig);

namespace {

/// The value whose name equals `text` ignoring case.
template <class E> std::optional<E> ParseIgnoringCase(const std::string& text) {
    // Lowercased once, outside the loop; "PINATA" and "pinata" both become "pinata" and so find
    // the same value.
    const std::string lower = Strings::ToLower(text);
    // The index doubles as the enum's value, so the name table must be in value order from 0; an
    // empty name marks an index that no text may match.
    for (size_t i = 0; i < EnumNames<E>.size(); ++i)
        if (!EnumNames<E>[i].empty() && Strings::ToLower(EnumNames<E>[i]) == lower)
            return static_cast<E>(i);
    return std::nullopt;
}

/// What the import of a derived config found in the item's class.
enum class Import { OtherKind, NoMatch, Matched };

/// Reads the kind of a derived config from the item class, once the item is of the config's own
/// kind; logs what does not fit, with the config's texts.
template <class E>
Import ReadItemClass(const CatalogBaseConfig& config, CatalogItemType kind, E& value,
                     std::string_view otherKindText, std::string_view noMatchText) {
    // An item of another kind leaves `value` as it was, while an unmatched class below resets it
    // to `Unknown`.
    if (config.ItemType != kind) {
        // The text arrives as a parameter, so fmt can't check it at compile time: this one must
        // take one argument, the one below two.
        Log::Error("{}", fmt::format(fmt::runtime(otherKindText), NameOf(config.ItemType)));
        return Import::OtherKind;
    }
    const std::optional<E> parsed = ParseIgnoringCase<E>(config.ItemClass);
    value = parsed.value_or(E::Unknown);
    if (parsed)
        return Import::Matched;
    Log::Error("{}", fmt::format(fmt::runtime(noMatchText), config.DisplayName, config.ItemClass));
    return Import::NoMatch;
}

} // namespace

void CatalogItemConfig::Describe(Fields& fields) {
    CatalogBaseConfig::Describe(fields);
    fields("InventoryItemType", InventoryItemType);
}

bool CatalogItemConfig::SetServerValues(const CatalogItem& item) {
    CatalogBaseConfig::SetServerValues(item);
    // False only for a class that matches no name. An item of another kind is logged but still
    // gives true, with its base fields copied.
    return ReadItemClass(*this, CatalogItemType::InventoryItem, InventoryItemType,
                         "Trying to set values for CatalogItemConfig using an item of type '{}'",
                         "Inventory Item '{}' has an ItemClass '{}' that does not match any "
                         "CatalogItemType") != Import::NoMatch;
}

void CatalogBundleConfig::Describe(Fields& fields) {
    CatalogBaseConfig::Describe(fields);
    fields("BundleType", BundleType);
    fields("BundleTier", BundleTier);
}

bool CatalogBundleConfig::SetServerValues(const CatalogItem& item) {
    CatalogBaseConfig::SetServerValues(item);
    const Import read =
        ReadItemClass(*this, CatalogItemType::Bundle, BundleType,
                      "Trying to set values for CatalogItemBundleConfig using an item of type '{}'",
                      "Bundle Item '{}' has an ItemClass '{}' that does not match any BundleType");
    // Without a match the tier keeps its earlier value.
    if (read == Import::Matched)
        BundleTier = SharedEconomyUtils::GetTierFromTags(Tags);
    return read != Import::NoMatch;
}

void CatalogContainerConfig::Describe(Fields& fields) {
    CatalogBaseConfig::Describe(fields);
    fields("ContainerType", ContainerType);
    fields("Tier", Tier);
}

bool CatalogContainerConfig::SetServerValues(const CatalogItem& item) {
    CatalogBaseConfig::SetServerValues(item);
    const Import read = ReadItemClass(
        *this, CatalogItemType::Container, ContainerType,
        "Trying to set values for CatalogContainerConfig using an item of type '{}'",
        "Container Item '{}' has an ItemClass '{}' that does not match any ContainerType");
    // Leaves early with the same result as the other configs: true for another kind, false for an
    // unmatched class.
    if (read != Import::Matched)
        return read != Import::NoMatch;
    Tier = SharedEconomyUtils::GetTierFromTags(Tags);
    // Cleared first, so a repeated import can't keep the pinata of an earlier tier or container
    // type.
    PinataConfig = nullptr;
    if (ContainerType == ContainerType::Pinata) {
        const ConfigFinder* finder = ConfigFinder::Instance();
        const PinatasConfig* pinatas = finder ? finder->PinatasConfig() : nullptr;
        // Needs the `Tier` set above. The result stays null when the finder, the pinatas config or
        // a pinata for that tier is missing, and the import still succeeds.
        PinataConfig = pinatas ? pinatas->GetPinataFromTier(Tier) : nullptr;
        // A pinata's own icon replaces the one set in content; without one, the content's icon
        // stays.
        if (PinataConfig && PinataConfig->Icon)
            Icon = PinataConfig->Icon;
    }
    return true;
}

} // namespace Vorlan
