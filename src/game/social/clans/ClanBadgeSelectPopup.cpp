/*
 * Builds one pressable badge for each config and keeps track of the chosen one. Pressing a badge
 * only marks it and sets _activeBadge; the caller's callback runs when OK is pressed, and closing
 * just hides the popup.
 */
#include "game/social/clans/ClanBadgeSelectPopup.h"

#include "engine/audio/AudioSystem.h"

namespace Vorlan::Social {

VORLAN_COMPONENT(ClanBadgeSelectPopup);

void ClanBadgeSelectPopup::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields("badgesConfig", _badgesConfig);
    fields("clanBadge", _clanBadge);
    fields("scrollContent", _scrollContent);
    fields.Operation("OnOKPressed", this, &ClanBadgeSelectPopup::OnOKPressed);
    fields.Operation("OnClosePressed", this, &ClanBadgeSelectPopup::OnClosePressed);
}

void ClanBadgeSelectPopup::OnCreate() {
    if (_holder)
        _holder->SetActive(false);
    const ClanBadgesConfig* badges = _badgesConfig ? _badgesConfig.Get() : ClanBadgesConfig::Find();
    if (badges && _clanBadge && _scrollContent)
        for (const ClanBadgeConfig& config : badges->ClanBadges) {
            const Ref<ClanBadge> badge = _clanBadge.Instantiate(_scrollContent.Get());
            // Each badge points into the ClanBadges vector itself, so that vector must not change
            // while the badges are in use.
            badge->Init(&config, {this, &ClanBadgeSelectPopup::OnBadgeSelected});
            _clanBadges.push_back(badge);
        }
    // Starts with the first badge chosen, so OK has an answer at once. _hasInitialied is still
    // false, which keeps this choice silent.
    if (!_clanBadges.empty())
        OnBadgeSelected(*_clanBadges.front());
    _hasInitialied = true;
}

void ClanBadgeSelectPopup::Show(ClanBadge::OnSelected onBadgeSelected,
                                const ClanBadgeConfig* current) {
    ShowPopup();
    // If current is null or not among the badges, the earlier choice stays marked.
    for (const Ref<ClanBadge>& badge : _clanBadges)
        if (badge && current && badge->GetClanBadgeConfig() &&
            badge->GetClanBadgeConfig()->BadgeID == current->BadgeID)
            OnBadgeSelected(*badge);
    // An empty callback leaves the one from an earlier Show in place.
    if (onBadgeSelected)
        _onBadgeSelected = std::move(onBadgeSelected);
}

void ClanBadgeSelectPopup::OnBadgeSelected(ClanBadge& badge) {
    for (const Ref<ClanBadge>& each : _clanBadges)
        if (each)
            each->Unselect();
    if (badge.ActiveMarker())
        badge.ActiveMarker()->SetActive(true);
    _activeBadge = &badge;
    if (_hasInitialied)
        Audio::Play("GenericOK");
}

void ClanBadgeSelectPopup::OnOKPressed() {
    HidePopup();
    if (_activeBadge)
        _onBadgeSelected(*_activeBadge);
}

} // namespace Vorlan::Social
