#pragma once

#include "game/ui/Popup.h"

namespace Vorlan {

class Text;

/// Where the player chooses how to invite someone: for now by their player id.
class InviteFriendsPopup : public Popup {
public:
    void Describe(Fields& fields) override;

    void Invite(bool isClanInvite);
    /// Opens the add-by-id popup, as a clan invite when this popup is one.
    void OnAddByIDPressed();

private:
    Ref<Text> _ourTitleText;
    bool _isClanInvite = false;
};

} // namespace Vorlan
