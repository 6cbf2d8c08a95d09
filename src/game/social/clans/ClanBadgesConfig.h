#pragma once

#include "engine/content/ConfigAsset.h"
#include "engine/ui/Sprite.h"

#include <string>
#include <string_view>
#include <vector>

namespace Vorlan {

/// One badge a clan can wear: a background, an icon on it, and whether both shine.
struct ClanBadgeConfig {
    std::string BadgeID;
    Asset<Sprite> ClanBackground;
    Asset<Sprite> ClanIcon;
    bool Shiny = false;

    void Describe(Fields& fields);
};

/// Every badge that a new clan may choose, and the one a clan wears when its own is unknown.
class ClanBadgesConfig : public ConfigAsset {
public:
    void Describe(Fields& fields) override;

    /// The first badge with exactly this id; the default badge when none has it.
    const ClanBadgeConfig& GetClanBadgeFromID(std::string_view badgeID) const;

    /// The config that the config finder points to, or null.
    static const ClanBadgesConfig* Find();

    ClanBadgeConfig DefaultBadgeConfig;
    std::vector<ClanBadgeConfig> ClanBadges;
};

/// The bounds of the level a new clan may ask of those who join.
class ClanConfig : public ConfigAsset {
public:
    void Describe(Fields& fields) override;

    /// The config that the config finder points to, or null.
    static const ClanConfig* Find();

    int MaximumClanRequiredLevel = 10;
    int DefaultClanLevel = 0;
};

} // namespace Vorlan
