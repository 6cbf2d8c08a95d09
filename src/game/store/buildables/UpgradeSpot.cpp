/*
 * Opens a station's upgrade screen from a stand spot: a full ring calls Open, which shows the
 * screen one frame later, and PlayerExitedUpgradeMode re-arms the spot and rewrites the level.
 */
#include "game/store/buildables/UpgradeSpot.h"

#include "game/store/Store.h"
#include "game/store/buildables/Buildable.h"
#include "game/store/buildables/BuildableUI.h"
#include "game/store/screens/UpgradeViewModel.h"

namespace Vorlan {

VORLAN_COMPONENT(UpgradeSpot);

void UpgradeSpot::Describe(Fields& fields) { fields("upgradeUI", _upgradeUI); }

void UpgradeSpot::Init(class Store& store, class Buildable& buildable) {
    _store = &store;
    _buildable = &buildable;
    // The base class fills and fades _marker, so it must be set before Arm empties it.
    _marker = _upgradeUI;
    if (_upgradeUI)
        _upgradeUI->Init(buildable);
    Arm();
}

void UpgradeSpot::Refresh() {
    if (_upgradeUI && _buildable)
        _upgradeUI->Refresh(*_buildable);
}

void UpgradeSpot::Open() { StartRoutine(OpenScreenRoutine()); }

Routine UpgradeSpot::OpenScreenRoutine() {
    co_await NextFrame();
    UpgradeViewModel::Open(*this);
}

void UpgradeSpot::PlayerExitedUpgradeMode() {
    Closed();
    Refresh();
}

} // namespace Vorlan
