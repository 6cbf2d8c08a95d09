#pragma once

#include "game/online/VorlanError.h"
#include "game/social/clans/VorlanClan.h"
#include "game/ui/Popup.h"

namespace Vorlan {
class ClanBadge;
class Text;
} // namespace Vorlan

namespace Vorlan::Social {

/// A clan's card, opened from the list of suggestions, with the button that joins it.
class ClanViewModel : public Popup {
public:
    void Describe(Fields& fields) override;

    using Popup::Show;
    void Show(const VorlanClan& clan);
    /// Joins the clan and opens its chat; a failure says why.
    void OnJoinClan();

    const VorlanClan& Clan() const { return _vorlanClan; }

private:
    void OnJoined();
    void OnJoinFailed(const ErrorCodes::VorlanError& error);

    Ref<Text> _clanName;
    Ref<Text> _clanDescription;
    Ref<ClanBadge> _clanBadge;
    VorlanClan _vorlanClan;
};

} // namespace Vorlan::Social
