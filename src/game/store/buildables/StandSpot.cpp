/*
 * Fills a ring while the player stands still, opens a screen when it is full, and drains or
 * re-arms it once the player has gone. StandOn stamps the time of each contact, and both routines
 * judge that the player has left by how old that stamp is. A derived class supplies Open, must
 * call Arm before the ring can fill, and must call Closed when its screen ends, since that gives
 * movement back.
 */
#include "game/store/buildables/StandSpot.h"

#include "engine/physics/Collider.h"
#include "game/core/Service.h"
#include "game/store/Store.h"
#include "game/store/buildables/BuildableUI.h"
#include "game/store/characters/Character.h"
#include "game/store/config/GameConfig.h"
#include "game/store/core/Bodies.h"
#include "game/store/player/PlayerController.h"
#include "game/world/tutorial/TutorialManager.h"

namespace Vorlan {

void StandSpot::Describe(Fields& fields) { fields("marker", _marker); }

float StandSpot::Fill() const { return _marker ? _marker->Percent() : 0; }

void StandSpot::Arm() {
    if (_marker)
        _marker->SetPercentComplete(0);
    _ready = true;
}

void StandSpot::OnTriggerStay(Collider& other) {
    // Standing on the spot counts, not passing it within the magnet's reach.
    if (!other.isTrigger)
        StandOn(Bodies::ObjectOf(other));
}

void StandSpot::StandOn(SceneObject& other) {
    const Ref<PlayerController> player = Service<PlayerController>::Get();
    const Ref<Character> character = other.GetInParents<Character>();
    if (!character || !character->IsPlayer() || (player && player->Character() != character))
        return;
    // The stamp comes before the checks below, so it stays fresh while the player is on the spot
    // even if the spot is not armed or the player is moving.
    _timeOfPlayerActivate = Time::Now();
    const Ref<TutorialManager> tutorial = _store ? _store->TutorialManager() : nullptr;
    if (!_ready || _showing || (tutorial && !tutorial->AllTutorialBuildablesBuilt()))
        return;
    const float threshold = GameConfig::Get().TimeNotMovingToAction;
    const float still = character->TimeSpentNotMoving();
    if (still <= threshold)
        return;
    const float fill = Clamp01(still - threshold);
    if (_marker)
        _marker->SetPercentComplete(fill);
    if (fill >= 1) {
        // These flags make later physics steps return early, so one full ring opens one screen.
        _ready = false;
        _showing = true;
        if (_marker)
            _marker->FadeOut();
        if (player)
            player->SetMovementLocked(true);
        Open();
    }
    _timeOfPlayerActivate = Time::Now();
    // Each time the player leaves the ring drains, not only the first.
    if (!_bringPercentToZeroRoutine.IsRunning())
        _bringPercentToZeroRoutine = StartRoutine(BringPercentToZeroRoutine());
}

Routine StandSpot::BringPercentToZeroRoutine() {
    co_await WaitWhile([this] { return TimeSincePlayerActivate() < 1; });
    while (_marker && _marker->Percent() > 0 && !_showing) {
        // The ring loses 1 per second, so a fill of 0.6 is gone in 0.6 seconds.
        _marker->SetPercentComplete(std::max(0.f, _marker->Percent() - Time::Delta));
        co_await NextFrame();
    }
}

void StandSpot::Closed() {
    _showing = false;
    if (const Ref<PlayerController> player = Service<PlayerController>::Get())
        player->SetMovementLocked(false);
    StartRoutine(WaitForPlayerToLeave());
}

Routine StandSpot::WaitForPlayerToLeave() {
    // Without this wait, a player still standing there would fill the ring again at once and
    // reopen the screen.
    co_await WaitUntil([this] { return TimeSincePlayerActivate() > 1; });
    if (_marker)
        _marker->FadeIn();
    Arm();
}

} // namespace Vorlan
