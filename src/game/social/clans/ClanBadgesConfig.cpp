/*
 * Looks up badge and clan settings: a badge by its id within the list, and the config objects
 * themselves through the shared config finder.
 */
#include "game/social/clans/ClanBadgesConfig.h"

#include "game/core/ConfigFinder.h"

#include "engine/base/Fields.h"

namespace Vorlan {

VORLAN_CONFIG(ClanBadgesConfig);
VORLAN_CONFIG(ClanConfig);

void ClanBadgeConfig::Describe(Fields& fields) {
    fields("BadgeID", BadgeID);
    fields("ClanBackground", ClanBackground);
    fields("ClanIcon", ClanIcon);
    fields("Shiny", Shiny);
}

void ClanBadgesConfig::Describe(Fields& fields) {
    fields("DefaultBadgeConfig", DefaultBadgeConfig);
    fields("ClanBadges", ClanBadges);
}

// Ids are compared in list order, case included. The result refers to a member of this config, so
// it holds only while the config and its list stay unchanged.
const ClanBadgeConfig& ClanBadgesConfig::GetClanBadgeFromID(std::string_view badgeID) const {
    for (const ClanBadgeConfig& badge : ClanBadges)
        if (badge.BadgeID == badgeID)
            return badge;
    return DefaultBadgeConfig;
}

const ClanBadgesConfig* ClanBadgesConfig::Find() {
    // Null when there is no finder, so callers test the result as ClanBadge::ShowBadge does.
    const ConfigFinder* finder = ConfigFinder::Instance();
    return finder ? finder->ClanBadgesConfig() : nullptr;
}

void ClanConfig::Describe(Fields& fields) {
    fields("MaximumClanRequiredLevel", MaximumClanRequiredLevel);
    fields("DefaultClanLevel", DefaultClanLevel);
}

const ClanConfig* ClanConfig::Find() {
    const ConfigFinder* finder = ConfigFinder::Instance();
    return finder ? finder->ClanConfig() : nullptr;
}

} // namespace Vorlan
