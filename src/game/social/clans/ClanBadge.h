#pragma once

#include "game/social/clans/ClanBadgesConfig.h"

#include "engine/scene/Component.h"

namespace Vorlan {

class Button;
class Image;
class Shine;

/// Shows a clan's badge: its background and icon, shining when the badge is a shiny one. In the
/// badge picker it is also a button that marks itself chosen and tells the picker.
class ClanBadge : public Component {
public:
    using OnSelected = Callback<ClanBadge&>;

    void Describe(Fields& fields) override;

    /// Shows the badge; a missing config changes nothing. With `onSelected` the badge can be
    /// pressed.
    void Init(const ClanBadgeConfig* config, OnSelected onSelected = {});
    /// Shows the badge of that id, or the default badge.
    void ShowBadge(std::string_view badgeID);
    /// Bound to the badge's button: springs the marker in and tells whoever chose to listen.
    void SelectedClanBadge();
    void Unselect();

    Ref<SceneObject> ActiveMarker() const { return _activeMarker; }
    /// Null until `Init` was given one.
    const ClanBadgeConfig* GetClanBadgeConfig() const { return _clanBadgeConfig; }

private:
    Ref<Image> _clanBackground;
    Ref<Image> _clanIcon;
    Ref<Image> _clanBorder;
    Ref<Shine> _backgroundShiny;
    Ref<Shine> _iconShiny;
    Ref<SceneObject> _activeMarker;
    const ClanBadgeConfig* _clanBadgeConfig = nullptr;
    OnSelected _onSelectedCallback;
};

} // namespace Vorlan
