#pragma once

#include "engine/scene/Component.h"

namespace Vorlan {

class BuildableUI;
class Store;

/// A floor spot that opens a screen once the player has stood still on it: its ring fills during
/// the second of standing after the usual threshold, drains once the player has been off it for a
/// second, and arms again only after the player has left it once the screen closed.
class StandSpot : public Component {
public:
    void Describe(Fields& fields) override;

    bool Ready() const { return _ready; }
    bool ShowingScreen() const { return _showing; }
    float TimeSincePlayerActivate() const { return Time::Since(_timeOfPlayerActivate); }
    float Fill() const;

    /// The fill rule against one body on the spot, run each physics step.
    void StandOn(SceneObject& other);

protected:
    void Arm();
    /// Called when the ring is full: the screen opens.
    virtual void Open() = 0;
    /// The screen closed: the player may move, and the spot re-arms once they have left it.
    void Closed();
    void OnTriggerStay(Collider& other) override;

    Ref<BuildableUI> _marker;
    Ref<class Store> _store;

private:
    Routine BringPercentToZeroRoutine();
    Routine WaitForPlayerToLeave();

    double _timeOfPlayerActivate = -100;
    bool _ready = false;
    bool _showing = false;
    RoutineHandle _bringPercentToZeroRoutine;
};

} // namespace Vorlan
