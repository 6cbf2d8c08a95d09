/*
 * Turns an unbuilt station into a built one, by coins or by a rewarded ad, and keeps its scene
 * objects in step with that state. Trigger contacts reach PayInFrom at most once a physics step;
 * it hands coins to GiveCashToBuildable, which calls Build when nothing remains, while the ad path
 * calls Build from its reward callback. Init and Load apply the state through
 * SetContainersFromState instead, so a station restored as built appears without Build's sound,
 * effect or tracking. Once _isBuilt is set, paying and locking both end, and Update leaves the
 * marker alone until Init has run.
 */
#include "game/store/buildables/Buildable.h"

#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Tween.h"
#include "game/core/Service.h"
#include "game/store/Store.h"
#include "game/store/agents/AIController.h"
#include "game/store/buildables/BuildableUI.h"
#include "game/store/buildables/UpgradeSpot.h"
#include "game/store/buildables/UpgradeUtils.h"
#include "game/store/characters/Character.h"
#include "game/store/config/GameConfig.h"
#include "game/store/core/Bodies.h"
#include "game/store/core/GameHooks.h"
#include "game/store/core/Visuals.h"
#include "game/store/currency/CurrencyService.h"
#include "game/store/player/PlayerController.h"
#include "game/world/tutorial/TutorialManager.h"
#include "shared/StoreData.h"

namespace Vorlan {

VORLAN_COMPONENT(Buildable);

void Buildable::Describe(Fields& fields) {
    fields("id", _id);
    fields("upgradable", _upgradable);
    fields("baseUpgradeCost", _baseUpgradeCost);
    fields("upgradePercentIncrease", _upgradePercentIncrease);
    fields("maxUpgradeLevel", _maxUpgradeLevel);
    fields("completeContainer", _completeContainer);
    fields("unbuiltContainer", _unbuiltContainer);
    fields("buildableUI", _buildableUI);
    fields("buildVFX", _buildVFX);
    fields("buildTriggerCollider", _buildTriggerCollider);
    fields("upgradeSpot", _upgradeSpot);
    fields("unlockWithRewardedAd", _unlockWithRewardedAd);
    fields("totalCost", _totalCost);
    fields("lockedUntilStoreOpens", _lockedUntilStoreOpens);
}

bool Buildable::IsLocked() const {
    // A built station is never locked, and neither is one without a store or a tutorial to ask.
    if (!_lockedUntilStoreOpens || _isBuilt)
        return false;
    const Ref<TutorialManager> tutorial = _store ? _store->TutorialManager() : nullptr;
    return tutorial && !tutorial->AllTutorialBuildablesBuilt();
}

void Buildable::Update() {
    // The marker is touched only when the lock state changes. _showingLocked is not updated before
    // Init has run, so a lock that already holds by then is still seen as a change and drawn.
    const bool locked = IsLocked();
    if (locked == _showingLocked || !_initiated)
        return;
    _showingLocked = locked;
    if (!_buildableUI)
        return;
    if (locked) {
        _buildableUI->SetAsLocked();
    } else {
        // Init brings back the main container but also empties the ring, so ShowProgress must
        // follow to restore the paid share and the label.
        _buildableUI->Init();
        ShowProgress();
    }
}

float Buildable::PercentComplete() const {
    // A free station counts as complete, which also avoids dividing by zero. With 20 of 50 coins
    // given the result is 0.4.
    return _totalCost <= 0 ? 1 : float(_amountGiven) / float(_totalCost);
}

void Buildable::Init(class Store& store) {
    _store = &store;
    if (_buildableUI)
        _buildableUI->Init();
    if (_upgradeSpot) {
        // This sets up the spot even for an unbuilt station; SetContainersFromState below then
        // hides it until the station is built.
        _upgradeSpot->Object().SetActive(_upgradable);
        if (_upgradable)
            _upgradeSpot->Init(store, *this);
    }
    // A free or fully paid station becomes built here without a call to Build. The flag must be
    // set before SetContainersFromState reads it.
    if (_totalCost <= 0 || PercentComplete() >= 1)
        _isBuilt = true;
    SetContainersFromState();
    _initiated = true;
}

void Buildable::SetContainersFromState() {
    if (_unbuiltContainer)
        _unbuiltContainer->SetActive(!_isBuilt);
    if (_buildableUI)
        _buildableUI->Object().SetActive(!_isBuilt);
    if (_completeContainer)
        _completeContainer->SetActive(_isBuilt);
    if (_buildTriggerCollider)
        Bodies::SetTriggerBox(*_buildTriggerCollider, !_isBuilt);
    // The upgrade spot of a station that is not there yet would sell upgrades for nothing.
    if (_upgradeSpot)
        _upgradeSpot->Object().SetActive(_upgradable && _isBuilt);
    ShowProgress();
}

void Buildable::ShowProgress() {
    if (!_buildableUI)
        return;
    _buildableUI->SetPercentComplete(PercentComplete());
    if (_unlockWithRewardedAd)
        _buildableUI->SetAsRewardedUnlock();
    else
        _buildableUI->SetRemaningCash(CashRemaining());
}

void Buildable::Load(const ClientServerShared::BuildableData& data) {
    _amountGiven = data.AmountGiven;
    _isBuilt = data.IsBuilt;
    // A saved level outside the current range is pulled back into it: with a maximum of 10, a
    // saved 12 loads as 10.
    _upgradeLevel = std::clamp(data.UpgradeLevel, 0, _maxUpgradeLevel);
    SetContainersFromState();
}

void Buildable::Save(ClientServerShared::BuildableData& data) const {
    data.AmountGiven = _amountGiven;
    data.IsBuilt = _isBuilt;
    data.UpgradeLevel = _upgradeLevel;
}

void Buildable::GiveCashToBuildable(int amount) {
    if (_isBuilt)
        return;
    // Anything paid above the price stays in _amountGiven. With 49 of 50 given, one more coin
    // leaves 0 remaining and builds the station.
    _amountGiven += amount;
    ShowProgress();
    if (CashRemaining() <= 0)
        Build();
}

void Buildable::Build() {
    if (_unbuiltContainer)
        _unbuiltContainer->SetActive(false);
    if (_buildableUI)
        _buildableUI->Object().SetActive(false);
    if (_completeContainer) {
        _completeContainer->SetActive(true);
        // The finished model pops in: it starts at 60% of its size and springs to full size in
        // 0.75 seconds.
        _completeContainer->SetLocalScale(0.6f);
        Tween::Scale(*_completeContainer, 1, 0.75f).SetEase(Ease::OutElastic);
    }
    if (_store && _store->PathfindingManager())
        _store->PathfindingManager()->RefreshPathfinding(this);
    GameHooks::Track(&Analytics::AnalyticsService::TrackPurchasedEquipment, *this);
    if (_buildTriggerCollider) {
        // The new station must not trap the player inside it: the player steps out of the area,
        // to the side nearest the camera when that is about as near.
        if (const Ref<PlayerController> player = Service<PlayerController>::Get();
            player && player->Character()) {
            SceneObject& body = player->Character()->Object();
            body.SetPosition(Bodies::OutsideBox(*_buildTriggerCollider, body.Position(), 0.45f));
        }
        Bodies::SetTriggerBox(*_buildTriggerCollider, false);
    }
    if (_buildVFX)
        Visuals::PlayEffect(*_buildVFX);
    GameHooks::PlaySoundAt("Build", Object().Position());
    // The amount given is left as it is, so a station built through an ad can have _isBuilt set
    // while PercentComplete is below 1. That is why the flag is saved beside the amount.
    _isBuilt = true;
    if (_upgradeSpot && _upgradable) {
        _upgradeSpot->Object().SetActive(true);
        if (_store)
            _upgradeSpot->Init(*_store, *this);
    }
}

int Buildable::GetUpgradeCost() const {
    // The price is for the level about to be bought, hence the + 1: at level 0 with base 100 and
    // 20%, the first upgrade costs 120, not 100.
    return UpgradeUtils::CalculateUpgradeCost(_upgradeLevel + 1, _baseUpgradeCost,
                                              _upgradePercentIncrease);
}

void Buildable::GenerateNewID() { _id = Random::Guid(); }

void Buildable::OnTriggerStay(Collider& other) {
    // The player pays by standing in the area, not by passing it within the magnet's reach.
    if (other.isTrigger)
        return;
    // The exchange stores the current step and returns the previous one, so a second collider in
    // the same step finds them equal and pays nothing. Trigger colliders return above, before they
    // can use up the step.
    if (std::exchange(_lastPayStep, Bodies::StepCount()) != Bodies::StepCount())
        PayInFrom(Bodies::ObjectOf(other));
}

void Buildable::PayInFrom(SceneObject& other) {
    if (_isBuilt || IsLocked())
        return;
    const Ref<Character> character = other.GetInParents<Character>();
    const Ref<PlayerController> player = Service<PlayerController>::Get();
    // Only the player's character pays, and when a PlayerController exists it must be the very
    // character that it controls.
    if (!character || !character->IsPlayer() || (player && player->Character() != character))
        return;
    const float threshold = GameConfig::Get().TimeNotMovingToAction;
    const float still = character->TimeSpentNotMoving();
    if (still <= threshold) {
        _adAskedThisStand = false;
        return;
    }
    if (_unlockWithRewardedAd) {
        // The ring fills over the one second after the threshold: 0.6 seconds past it gives 0.6.
        const float fill = Clamp01(still - threshold);
        if (_buildableUI && !_waitingForAd)
            _buildableUI->SetPercentComplete(fill);
        if (fill >= 1 && !_waitingForAd && !_adAskedThisStand) {
            // Both flags are set before the request, so a callback that arrives during the call
            // still has the last word on _waitingForAd. _adAskedThisStand outlives a failed ad and
            // stops the full ring from asking again until the player moves.
            _waitingForAd = _adAskedThisStand = true;
            GameHooks::ShowRewardedAd({this, &Buildable::OnRewardEarned},
                                      {this, &Buildable::OnRewardFailed});
        }
        return;
    }
    const Ref<CurrencyService> currency = Service<CurrencyService>::Get();
    // Checking for a positive balance first keeps this spend from taking it below zero.
    if (currency && currency->SoftCurrency() > 0) {
        currency->SpendCash(1);
        GiveCashToBuildable(1);
    }
}

void Buildable::OnRewardEarned() {
    _waitingForAd = false;
    if (!_isBuilt)
        Build();
}

void Buildable::OnRewardFailed() {
    _waitingForAd = false;
    if (_buildableUI)
        _buildableUI->SetPercentComplete(0);
}

} // namespace Vorlan
