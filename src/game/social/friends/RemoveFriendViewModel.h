#pragma once

#include "game/online/profile/VorlanProfile.h"
#include "game/ui/Popup.h"

namespace Vorlan {

class Text;

/// Asks whether to end a friendship, and ends it.
class RemoveFriendViewModel : public Popup {
public:
    void Describe(Fields& fields) override;

    void Show(VorlanProfilePtr profile);
    void Init(const VorlanProfilePtr& profile);
    void ConfirmButton();

private:
    Ref<Text> _removeFriendTitle;
    Ref<Text> _removeFriendBody;
    Ref<Text> _yesButtonText;
    Ref<Text> _noButtonText;
    VorlanProfilePtr _friendToRemove;
};

} // namespace Vorlan
