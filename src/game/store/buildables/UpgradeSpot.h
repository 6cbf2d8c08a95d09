#pragma once

#include "game/store/buildables/StandSpot.h"

namespace Vorlan {

class Buildable;
class UpgradeUI;

/// The spot beside an upgradable station that opens its upgrade screen.
class UpgradeSpot : public StandSpot {
public:
    void Describe(Fields& fields) override;

    Ref<class Buildable> Buildable() const { return _buildable; }
    bool ShowingCV() const { return ShowingScreen(); }

    void Init(class Store& store, class Buildable& buildable);
    /// Rewrites the level on the marker.
    void Refresh();
    void PlayerExitedUpgradeMode();

protected:
    void Open() override;

private:
    Routine OpenScreenRoutine();

    Ref<UpgradeUI> _upgradeUI;
    Ref<class Buildable> _buildable;
};

} // namespace Vorlan
