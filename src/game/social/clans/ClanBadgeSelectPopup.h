#pragma once

#include "game/social/clans/ClanBadge.h"
#include "game/ui/Popup.h"

#include "engine/content/Template.h"

namespace Vorlan {

class ClanBadge;

namespace Social {

/// A grid of every badge a new clan can wear; the chosen one is marked, and OK hands it back.
class ClanBadgeSelectPopup : public Popup {
public:
    void Describe(Fields& fields) override;

    using Popup::Show;
    /// Marks `current` and, when given, calls `onBadgeSelected` with the badge chosen by OK.
    void Show(ClanBadge::OnSelected onBadgeSelected, const ClanBadgeConfig* current);
    void OnBadgeSelected(ClanBadge& badge);
    void OnOKPressed();
    void OnClosePressed() { HidePopup(); }

    const std::vector<Ref<ClanBadge>>& ClanBadges() const { return _clanBadges; }
    ClanBadge* ActiveBadge() const { return _activeBadge.Get(); }

private:
    void OnCreate() override;

    Asset<ClanBadgesConfig> _badgesConfig;
    Template<ClanBadge> _clanBadge;
    Ref<SceneObject> _scrollContent;
    std::vector<Ref<ClanBadge>> _clanBadges;
    Ref<ClanBadge> _activeBadge;
    ClanBadge::OnSelected _onBadgeSelected;
    bool _hasInitialied = false;
};

} // namespace Social
} // namespace Vorlan
