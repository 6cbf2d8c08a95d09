/*
 * Declares the kiosk, which tracks its two places and its screen, and the area that groups the
 * kiosks. The area owns the search for a free kiosk and the count of built ones, while each kiosk
 * hands out its own places.
 */
#pragma once

#include "game/store/buildables/Buildable.h"

namespace ClientServerShared {
struct SelfServiceAreaData;
struct SelfServiceKioskData;
} // namespace ClientServerShared

namespace Vorlan {

class ItemStack;

/// A self-service kiosk, where up to two customers order at once.
class SelfServiceKiosk : public Buildable {
public:
    // The values serve as indexes into the screen array in ShowScreen, so a new or moved entry
    // needs the same change there.
    enum class KioskScreenType { Waiting, Ordering, Confirmed };

    void Describe(Fields& fields) override;
    bool FrontInUse() const { return _frontInUse; }
    bool BackInUse() const { return _backInUse; }

    void Init(class Store& store) override;
    void Build() override;
    void Load(const ClientServerShared::SelfServiceKioskData& data);
    ClientServerShared::SelfServiceKioskData Save() const;
    void ShowScreen(KioskScreenType type);
    // One free place is enough: with the front taken and the back empty this is still true.
    bool HasFreePosition() const { return !(_frontInUse && _backInUse); }
    Ref<SceneObject> GetAndReserveFrontPosition();
    Ref<SceneObject> GetAndReserveBackPosition();
    // Call this once for each reserved front place; nothing else clears the flag. The place opens
    // again after a delay, not on return.
    void FinishedWithFront();
    void FinishedWithBack();

protected:
    void OnCreate() override { ShowScreen(KioskScreenType::Waiting); }

private:
    Routine FinishedWithFrontRoutine();
    Routine FinishedWithBackRoutine();

    Ref<SceneObject> _frontStandingPosition;
    Ref<SceneObject> _backStandingPosition;
    // Neither flag is written by Save, so reservations do not carry over into a saved game.
    bool _frontInUse = false;
    bool _backInUse = false;
    Ref<SceneObject> _waitingScreen, _orderingScreen, _confirmedScreen;
};

/// The kiosks and the drop-off stack where workers bring finished goods for the customers.
class SelfServiceArea : public Component {
public:
    void Describe(Fields& fields) override;
    Ref<ItemStack> FoodDropOffStack() const { return _foodDropOffStack; }
    const std::vector<Ref<SelfServiceKiosk>>& SelfServiceKiosks() const { return _kiosks; }
    int KiosksBuiltCount() const { return _kioskBuiltCount; }

    void Init(class Store& store);
    void Load(const ClientServerShared::SelfServiceAreaData& data);
    ClientServerShared::SelfServiceAreaData Save() const;
    /// A built kiosk with a free place, picked at random.
    SelfServiceKiosk* GetFreeKiosk() const;
    void UpdateCountOfKiosksBuilt();

private:
    Ref<ItemStack> _foodDropOffStack;
    std::vector<Ref<SelfServiceKiosk>> _kiosks;
    // Cached by UpdateCountOfKiosksBuilt, so reading it does not walk the list.
    int _kioskBuiltCount = 0;
};

} // namespace Vorlan
