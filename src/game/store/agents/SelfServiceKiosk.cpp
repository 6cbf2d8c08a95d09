/*
 * Runs the kiosks' places, screens and save records. A customer's visit starts at the area, where
 * GetFreeKiosk finds a built kiosk with a free place; the customer then reserves the front or back
 * place and reports when finished with it. Release is a routine that frees the place after a short
 * wait. The area also keeps a cached count of built kiosks, which has to be refreshed after
 * whatever changes a kiosk's built state.
 */
#include "game/store/agents/SelfServiceKiosk.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "game/store/Store.h"
#include "game/store/items/ItemStack.h"
#include "shared/StoreData.h"

#include <algorithm>

namespace Vorlan {

VORLAN_COMPONENT(SelfServiceKiosk);
VORLAN_COMPONENT(SelfServiceArea);

void SelfServiceKiosk::Describe(Fields& fields) {
    Buildable::Describe(fields);
    fields("frontStandingPosition", _frontStandingPosition);
    fields("backStandingPosition", _backStandingPosition);
    fields("waitingScreen", _waitingScreen);
    fields("orderingScreen", _orderingScreen);
    fields("confirmedScreen", _confirmedScreen);
}

void SelfServiceKiosk::Init(class Store& store) { Buildable::Init(store); }

void SelfServiceKiosk::Build() {
    // The base call comes first because the recount below asks each kiosk whether it is built.
    Buildable::Build();
    if (const Ref<class Store> store = Store(); store && store->SelfServiceArea())
        store->SelfServiceArea()->UpdateCountOfKiosksBuilt();
}

void SelfServiceKiosk::Load(const ClientServerShared::SelfServiceKioskData& data) {
    Buildable::Load(data);
}

ClientServerShared::SelfServiceKioskData SelfServiceKiosk::Save() const {
    ClientServerShared::SelfServiceKioskData data;
    Buildable::Save(data);
    return data;
}

void SelfServiceKiosk::ShowScreen(KioskScreenType type) {
    // The order of this array must match KioskScreenType, whose value is the index: Ordering is 1
    // and so picks _orderingScreen. All screens go off before one goes on, so two never show
    // together.
    const Ref<SceneObject> screens[] = {_waitingScreen, _orderingScreen, _confirmedScreen};
    for (const Ref<SceneObject>& screen : screens)
        if (screen)
            screen->SetActive(false);
    if (const Ref<SceneObject> shown = screens[int(type)])
        shown->SetActive(true);
}

Ref<SceneObject> SelfServiceKiosk::GetAndReserveFrontPosition() {
    // Null tells the caller that the place is taken. The flag is set in the same call that hands
    // out the place, so a second customer asking later in the same frame is refused.
    if (_frontInUse)
        return nullptr;
    _frontInUse = true;
    return _frontStandingPosition;
}

Ref<SceneObject> SelfServiceKiosk::GetAndReserveBackPosition() {
    if (_backInUse)
        return nullptr;
    _backInUse = true;
    return _backStandingPosition;
}

void SelfServiceKiosk::FinishedWithFront() { StartRoutine(FinishedWithFrontRoutine()); }
void SelfServiceKiosk::FinishedWithBack() { StartRoutine(FinishedWithBackRoutine()); }

// The caller returns at once, while the place stays reserved for two more seconds. The screen is
// reset before the flag is cleared, so this reset cannot overwrite what the next customer's order
// shows.
Routine SelfServiceKiosk::FinishedWithFrontRoutine() {
    co_await WaitSeconds(2);
    ShowScreen(KioskScreenType::Waiting);
    _frontInUse = false;
}

Routine SelfServiceKiosk::FinishedWithBackRoutine() {
    co_await WaitSeconds(2);
    _backInUse = false;
}

void SelfServiceArea::Describe(Fields& fields) {
    fields("foodDropOffStack", _foodDropOffStack);
    fields("selfServiceKiosks", _kiosks);
}

void SelfServiceArea::Init(class Store& store) {
    for (const Ref<SelfServiceKiosk>& kiosk : _kiosks)
        if (kiosk)
            kiosk->Init(store);
    UpdateCountOfKiosksBuilt();
}

void SelfServiceArea::Load(const ClientServerShared::SelfServiceAreaData& data) {
    // A kiosk without a record under its ID keeps the state it has, and a record whose ID matches
    // no kiosk is ignored.
    for (const Ref<SelfServiceKiosk>& kiosk : _kiosks)
        if (kiosk)
            if (const auto record = data.AllKiosksData.find(kiosk->ID());
                record != data.AllKiosksData.end())
                kiosk->Load(record->second);
    // Loading can change which kiosks are built, so the count made in Init may be out of date by
    // now.
    UpdateCountOfKiosksBuilt();
}

ClientServerShared::SelfServiceAreaData SelfServiceArea::Save() const {
    ClientServerShared::SelfServiceAreaData data;
    for (const Ref<SelfServiceKiosk>& kiosk : _kiosks) {
        if (!kiosk)
            continue;
        // Load finds records by ID, so a kiosk without one could not be matched again; it is
        // logged and left out of the save.
        if (kiosk->ID().empty())
            Log::Error("Kiosk has null ID {}", kiosk->Object().Name());
        else
            data.AllKiosksData[kiosk->ID()] = kiosk->Save();
    }
    return data;
}

SelfServiceKiosk* SelfServiceArea::GetFreeKiosk() const {
    // Shuffles a copy, which leaves _kiosks in its own order. With three kiosks, i runs 3, then 2;
    // with one or none, the loop does nothing.
    std::vector<Ref<SelfServiceKiosk>> shuffled = _kiosks;
    for (size_t i = shuffled.size(); i > 1; --i)
        std::swap(shuffled[i - 1], shuffled[size_t(Random::Range(0, int(i)))]);
    for (const Ref<SelfServiceKiosk>& kiosk : shuffled)
        if (kiosk && kiosk->IsBuilt() && kiosk->HasFreePosition())
            return kiosk;
    return nullptr;
}

void SelfServiceArea::UpdateCountOfKiosksBuilt() {
    _kioskBuiltCount = int(std::ranges::count_if(
        _kiosks, [](const Ref<SelfServiceKiosk>& kiosk) { return kiosk && kiosk->IsBuilt(); }));
}

} // namespace Vorlan
