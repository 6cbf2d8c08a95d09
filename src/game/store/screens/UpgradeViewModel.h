#pragma once

#include "engine/scene/Component.h"

namespace Vorlan {

class UpgradeSpot;

/// The upgrade screen of a station: its level, what the next level costs, and one button that is
/// either the upgrade, a note that the cash is short, or a note that the station is maxed.
class UpgradeViewModel : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows the screen of the running game for a spot.
    static void Open(UpgradeSpot& spot);

    void Show(UpgradeSpot& spot);
    void Hide();
    void ShowCorrectButton();
    void OnUpgradePressed();
    void OnBackPressed() { Hide(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void WriteLevelAndCost();
    Routine ShowButtonLaterRoutine();

    Ref<SceneObject> _screen;
    Ref<SceneObject> _background, _buttonsContainer;
    Ref<SceneObject> _upgradeLevelText;
    Ref<SceneObject> _upgradeButton, _notEnoughCashButton, _upgradeMaxedButton;
    Ref<SceneObject> _upgradeInfoText;
    Ref<SceneObject> _upgradeButtonVFX, _levelUpgradeVFX;
    Ref<SceneObject> _costText;
    Ref<UpgradeSpot> _spot;
    bool _shown = false;
};

} // namespace Vorlan
