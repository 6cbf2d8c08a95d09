#pragma once

#include "game/online/profile/VorlanProfile.h"
#include "game/ui/Popup.h"

namespace Vorlan {

class Text;

/// Asks whether to block a player, and blocks them: they leave every list and can no longer
/// invite or write to the local player.
class BlockPlayerViewModel : public Popup {
public:
    void Describe(Fields& fields) override;

    void Show(VorlanProfilePtr profile);
    void Init(const VorlanProfilePtr& profile);
    void BlockPlayer();

private:
    Ref<Text> _blockTitleText;
    Ref<Text> _blockBodyText;
    Ref<Text> _yesButtonText;
    Ref<Text> _noButtonText;
    VorlanProfilePtr _playerToBlock;
};

} // namespace Vorlan
