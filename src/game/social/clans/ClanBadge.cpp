/*
 * Draws a clan's badge from its config and, when given a listener, lets it be pressed. Init stores
 * the listener that SelectedClanBadge later calls with the badge itself; ShowBadge goes through
 * Init without one, for display only.
 */
#include "game/social/clans/ClanBadge.h"

#include "engine/scene/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"

namespace Vorlan {

VORLAN_COMPONENT(ClanBadge);

void ClanBadge::Describe(Fields& fields) {
    fields("clanBackground", _clanBackground);
    fields("clanIcon", _clanIcon);
    fields("clanBorder", _clanBorder);
    fields("backgroundShiny", _backgroundShiny);
    fields("iconShiny", _iconShiny);
    fields("activeMarker", _activeMarker);
    fields.Operation("SelectedClanBadge", this, &ClanBadge::SelectedClanBadge);
}

void ClanBadge::Init(const ClanBadgeConfig* config, OnSelected onSelected) {
    if (!config)
        return;
    // Only the address is kept, so the config must outlive the badge's use of it.
    _clanBadgeConfig = config;
    _onSelectedCallback = std::move(onSelected);
    // Without a listener the button is turned off, even if an earlier Init had one.
    if (const Ref<Button> button = Get<Button>())
        button->SetInteractable(bool(_onSelectedCallback));
    if (_clanBackground)
        _clanBackground->SetSprite(config->ClanBackground.Get());
    if (_clanIcon)
        _clanIcon->SetSprite(config->ClanIcon.Get());
    if (_backgroundShiny)
        _backgroundShiny->SetEnabled(config->Shiny);
    if (_iconShiny)
        _iconShiny->SetEnabled(config->Shiny);
}

void ClanBadge::ShowBadge(std::string_view badgeID) {
    if (const ClanBadgesConfig* badges = ClanBadgesConfig::Find())
        Init(&badges->GetClanBadgeFromID(badgeID));
}

void ClanBadge::SelectedClanBadge() {
    if (!_onSelectedCallback)
        return;
    if (_activeMarker) {
        // Shrunk before the listener runs, so a marker that the picker then activates grows from a
        // tenth. Only the scale changes here; showing the marker is left to the listener.
        _activeMarker->SetLocalScale(0.1f);
        Tween::Scale(*_activeMarker, 1, 1).SetEase(Ease::OutElastic);
    }
    _onSelectedCallback(*this);
}

void ClanBadge::Unselect() {
    if (_activeMarker)
        _activeMarker->SetActive(false);
}

} // namespace Vorlan
