/*
 * Opening the spot switches its camera volume on at once and starts a short routine that looks up
 * the first applicant, reports the visit to analytics and opens the hire screen. Init has to come
 * first, since it stores the store that the routine reads and arms the spot. PlayerExitedCVMode
 * switches the camera volume off again and closes the spot.
 */
#include "game/store/hiring/ViewCVSpot.h"

#include "game/store/Store.h"
#include "game/store/agents/WorkerAI.h"
#include "game/store/buildables/BuildableUI.h"
#include "game/store/config/AIConfig.h"
#include "game/store/core/GameHooks.h"
#include "game/store/screens/HireViewModel.h"

namespace Vorlan {

VORLAN_COMPONENT(ViewCVSpot);

void ViewCVSpot::Describe(Fields& fields) {
    StandSpot::Describe(fields);
    fields("cameraConfigVolume", _cameraConfigVolume);
}

void ViewCVSpot::Init(class Store& store) {
    _store = &store;
    if (_marker)
        _marker->Init();
    Arm();
    if (_cameraConfigVolume)
        _cameraConfigVolume->SetActive(false);
}

void ViewCVSpot::Open() {
    StartRoutine(ShowCVRoutine());
    if (_cameraConfigVolume)
        _cameraConfigVolume->SetActive(true);
}

Routine ViewCVSpot::ShowCVRoutine() {
    co_await WaitSeconds(0.1f);
    const Ref<WorkerManager> workers = _store ? _store->WorkerManager() : nullptr;
    const WorkerAI* applicant = workers ? workers->GetFirstInHireQueue() : nullptr;
    const AIConfig* preset = applicant ? applicant->GetAIConfig() : nullptr;
    // An empty queue leaves `preset` null: the other event is tracked and the screen still opens,
    // with no applicant.
    if (preset)
        GameHooks::Track(&Analytics::AnalyticsService::TrackCheckingCV, *preset);
    else
        GameHooks::Track(&Analytics::AnalyticsService::TrackViewCVNoHires);
    HireViewModel::Open(*_store, preset);
}

void ViewCVSpot::PlayerExitedCVMode() {
    if (_cameraConfigVolume)
        _cameraConfigVolume->SetActive(false);
    Closed();
}

} // namespace Vorlan
