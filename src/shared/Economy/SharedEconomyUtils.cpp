#include "shared/Economy/SharedEconomyUtils.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Fields.h"
#include "engine/base/Strings.h"

namespace ClientServerShared::Economy::SharedEconomyUtils {

CatalogItemType GetCatalogItemType(const CatalogItem& item) {
    if (Vorlan::Strings::ToLower(item.ItemClass) == "character")
        return CatalogItemType::Character;
    if (item.Bundle)
        return CatalogItemType::Bundle;
    if (item.Container)
        return CatalogItemType::Container;
    return CatalogItemType::InventoryItem;
}

Tier GetTierFromTags(const std::vector<std::string>& tags) {
    for (const std::string& tag : tags)
        for (size_t i = 0; i < Vorlan::EnumNames<Tier>.size(); ++i)
            if (!Vorlan::EnumNames<Tier>[i].empty() &&
                Vorlan::Strings::ToLower(tag) ==
                    Vorlan::Strings::ToLower(std::string(Vorlan::EnumNames<Tier>[i])))
                return static_cast<Tier>(i);
    return Tier::None;
}

std::optional<std::string> GetUpgrade(const std::string& customData) {
    if (customData.empty())
        return std::nullopt;
    try {
        CatalogItemCustomData data;
        Vorlan::ReadJson(data, Vorlan::Json::Parse(customData));
        return data.Upgrade;
    } catch (const Vorlan::JsonError&) {
        return std::nullopt;
    }
}

} // namespace ClientServerShared::Economy::SharedEconomyUtils
