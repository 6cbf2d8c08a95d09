#pragma once

#include "engine/scene/Component.h"

namespace ClientServerShared {
struct BuildableData;
}

namespace Vorlan {

class BuildableUI;
class Store;
class UpgradeSpot;

/// A station that the player buys: while the player stands still on it, one coin each physics
/// step moves from the balance into the station until it is paid and built. Some are unlocked by
/// a rewarded ad instead; a built one may have a spot next to it for upgrades.
class Buildable : public Component {
public:
    void Describe(Fields& fields) override;

    const std::string& ID() const { return _id; }
    bool Upgradable() const { return _upgradable; }
    int BaseUpgradeCost() const { return _baseUpgradeCost; }
    float UpgradePercentIncrease() const { return _upgradePercentIncrease; }
    int MaxUpgradeLevel() const { return _maxUpgradeLevel; }
    int TotalCost() const { return _totalCost; }
    int AmountGiven() const { return _amountGiven; }
    bool IsBuilt() const { return _isBuilt; }
    int UpgradeLevel() const { return _upgradeLevel; }
    bool Initiated() const { return _initiated; }
    bool UnlockWithRewardedAd() const { return _unlockWithRewardedAd; }
    float PercentComplete() const;
    /// Locked stations wait for the tutorial to open the store, so that a new player's coins
    /// go where the tutorial leads.
    bool IsLocked() const;
    int CashRemaining() const { return _totalCost - _amountGiven; }
    Ref<class Store> Store() const { return _store; }
    /// The area on the floor where the player stands to pay in.
    Ref<SceneObject> BuildTriggerCollider() const { return _buildTriggerCollider; }

    virtual void Init(class Store& store);
    virtual void Build();
    virtual void Upgrade() { ++_upgradeLevel; }

    void SetContainersFromState();
    void Load(const ClientServerShared::BuildableData& data);
    void Save(ClientServerShared::BuildableData& data) const;
    void GiveCashToBuildable(int amount);
    int GetUpgradeCost() const;
    void GenerateNewID();

    /// The pay-in rule against one body in the build area, run each physics step.
    void PayInFrom(SceneObject& other);

protected:
    void OnTriggerStay(Collider& other) override;
    void Update() override;

private:
    void ShowProgress();
    void OnRewardEarned();
    void OnRewardFailed();

    std::string _id;
    bool _upgradable = false;
    int _baseUpgradeCost = 100;
    float _upgradePercentIncrease = 0.2f;
    int _maxUpgradeLevel = 10;
    Ref<SceneObject> _completeContainer;
    Ref<SceneObject> _unbuiltContainer;
    Ref<BuildableUI> _buildableUI;
    Ref<SceneObject> _buildVFX;
    Ref<SceneObject> _buildTriggerCollider;
    Ref<UpgradeSpot> _upgradeSpot;
    bool _unlockWithRewardedAd = false;
    int _totalCost = 50;
    bool _lockedUntilStoreOpens = false;
    bool _showingLocked = false;
    /// The player's body and magnet both touch the build area: one coin a step all the same.
    int64_t _lastPayStep = -1;

    int _amountGiven = 0;
    bool _isBuilt = false;
    int _upgradeLevel = 0;
    bool _initiated = false;
    /// A rewarded ad is on screen: one stand asks for one ad.
    bool _waitingForAd = false;
    /// An ad was asked for since the player last moved.
    bool _adAskedThisStand = false;
    Ref<class Store> _store;
};

} // namespace Vorlan
