/*
 * Runs the tutorial as a chain of coroutines, each of which records its stage in the player's
 * progress and starts the next. Init has to be called with the store first; it reads that progress
 * and picks the routine to enter. The first three stages share one routine that shows objects,
 * frames them and waits for stations, while the fourth follows a customer with the camera. The
 * arrows of the stage on show are shared with the frame update, which hides screen hints under the
 * main menu. Two small components animate the arrow and the hand.
 */
#include "game/world/tutorial/TutorialManager.h"

#include "engine/ui/RectTransform.h"
#include "game/core/Service.h"
#include "game/shell/MainTabMenu.h"
#include "game/store/Store.h"
#include "game/store/agents/AIController.h"
#include "game/store/agents/CustomerAI.h"
#include "game/store/buildables/Buildable.h"
#include "game/store/core/GameHooks.h"
#include "game/store/screens/IncentiveTextManager.h"
#include "game/ui/UIService.h"
#include "game/world/camera/CameraConfigVolume.h"
#include "shared/ProfileEntityData.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>

namespace Vorlan {

VORLAN_COMPONENT(TutorialManager);
VORLAN_COMPONENT(TutorialArrow);
VORLAN_COMPONENT(MoveHand);

namespace {

/// How long the camera holds on the first customer, under its cheer.
constexpr float FirstCustomerSeconds = 3;

// A missing UI service or menu counts as not showing, so the hints stay visible.
bool MainMenuShowing() {
    const Ref<UIService> ui = Service<UIService>::Get();
    const Ref<MainTabMenu> menu = ui ? ui->MainTabMenu() : nullptr;
    return menu && menu->Showing();
}

// Gives callers a record they can read and write without a null check. When the hooks have none, a
// single blank record stands in for the life of the process, so flags set there are still seen by
// later calls but are not part of a player's record.
ClientServerShared::ProfileEntityData& Progress() {
    static ClientServerShared::ProfileEntityData none;
    ClientServerShared::ProfileEntityData* record = GameHooks::EntityData();
    return record ? *record : none;
}

} // namespace

void TutorialManager::Describe(Fields& fields) {
    fields("tutorialStage1", _tutorialStage1);
    fields("tutorialStage2", _tutorialStage2);
    fields("tutorialStage3", _tutorialStage3);
    fields("tutorialStage4", _tutorialStage4);
    fields("tutorialStage1Buildables", _tutorialStage1Buildables);
    fields("tutorialStage2Buildables", _tutorialStage2Buildables);
    fields("tutorialStage3Buildables", _tutorialStage3Buildables);
    fields("tutorialStage1Arrows", _tutorialStage1Arrows);
    fields("tutorialStage2Arrows", _tutorialStage2Arrows);
    fields("tutorialStage3Arrows", _tutorialStage3Arrows);
    fields("stage2CameraVolume", _stage2CameraVolume);
    fields("stage3CameraVolume", _stage3CameraVolume);
    fields("stage4CameraVolume", _stage4CameraVolume);
}

void TutorialManager::Init(Store& store) {
    _store = &store;
    HideAllStages();
    for (const Ref<CameraConfigVolume>& volume :
         {_stage2CameraVolume, _stage3CameraVolume, _stage4CameraVolume})
        SwitchVolume(volume, false);
    const ClientServerShared::ProfileEntityData& progress = Progress();
    // A finished tutorial sets both public flags and starts no routine, leaving everything hidden.
    if (progress.TutorialComplete) {
        _allTutorialBuildablesBuilt = true;
        _tutorialComplete = true;
        return;
    }
    if (!progress.TutorialStage1Complete) {
        StartRoutine(TutorialStage1Routine());
    } else if (!progress.TutorialStage2Complete) {
        StartRoutine(TutorialStage2Routine());
    } else if (!progress.TutorialStage3Complete) {
        StartRoutine(TutorialStage3Routine());
    } else {
        // Reaching the fourth stage means the third was recorded, so its stations count as built
        // even though that routine does not run in this session.
        _allTutorialBuildablesBuilt = true;
        StartRoutine(TutorialStage4Routine());
    }
}

void TutorialManager::HideAllStages() {
    // Cleared along with the objects; otherwise the next Update would switch the screen hints of
    // the old stage back on.
    _shownArrows = nullptr;
    for (const Ref<SceneObject>& stage :
         {_tutorialStage1, _tutorialStage2, _tutorialStage3, _tutorialStage4})
        if (stage)
            stage->SetActive(false);
    for (const Objects* arrows :
         {&_tutorialStage1Arrows, &_tutorialStage2Arrows, &_tutorialStage3Arrows})
        for (const Ref<SceneObject>& arrow : *arrows)
            if (arrow)
                arrow->SetActive(false);
}

// Empty slots count as built, and so does an empty list, so a stage with nothing to build finishes
// instead of waiting forever.
bool TutorialManager::AllBuilt(const Buildables& buildables) {
    return std::ranges::all_of(
        buildables, [](const Ref<Buildable>& station) { return !station || station->IsBuilt(); });
}

void TutorialManager::ShowStage(const Ref<SceneObject>& stage, const Objects& arrows) {
    // Hiding comes first because it also clears the pointer set at the end. That pointer refers to
    // the caller's list, which must outlive the stage; the lists passed here are members of this
    // component.
    HideAllStages();
    if (stage)
        stage->SetActive(true);
    for (const Ref<SceneObject>& arrow : arrows)
        if (arrow)
            arrow->SetActive(true);
    _shownArrows = &arrows;
}

void TutorialManager::Update() {
    if (!_shownArrows)
        return;
    // The hints drawn on the screen, such as the hand that shows how to steer, belong to play:
    // over the main menu they would point at its buttons. They come back with play.
    const bool show = !MainMenuShowing();
    // The RectTransform test picks out hints drawn on the screen; arrows standing in the world
    // stay as they are. Comparing with the current state avoids switching an object that is
    // already right.
    for (const Ref<SceneObject>& arrow : *_shownArrows)
        if (arrow && arrow->Get<RectTransform>() && arrow->IsActiveSelf() != show)
            arrow->SetActive(show);
}

void TutorialManager::SwitchVolume(const Ref<CameraConfigVolume>& volume, bool on) {
    if (volume)
        volume->Object().SetActive(on);
}

// Stages count from 1 and the tables from 0, so stage 2 reads entry 1. Valid for 1 to 3 only, as
// the fourth stage has its own routine.
Routine TutorialManager::StageRoutine(int stage, Ref<CameraConfigVolume> volume) {
    _stage = stage;
    const Ref<SceneObject> objects[] = {_tutorialStage1, _tutorialStage2, _tutorialStage3};
    const Objects* arrows[] = {&_tutorialStage1Arrows, &_tutorialStage2Arrows,
                               &_tutorialStage3Arrows};
    const Buildables* stations[] = {&_tutorialStage1Buildables, &_tutorialStage2Buildables,
                                    &_tutorialStage3Buildables};
    ShowStage(objects[stage - 1], *arrows[stage - 1]);
    if (volume) {
        SwitchVolume(volume, true);
        // The wait for stations begins after the camera shot, so a stage with a volume lasts at
        // least 3 s even if its stations are already built.
        co_await WaitSeconds(3);
        SwitchVolume(volume, false);
    }
    const Buildables* waitFor = stations[stage - 1];
    co_await WaitUntil([waitFor] { return AllBuilt(*waitFor); });
    co_await NextFrame();
}

Routine TutorialManager::TutorialStage1Routine() {
    Routine stage = StageRoutine(1, nullptr);
    co_await stage;
    // Recorded before the next stage starts, so a player who leaves during stage 2 comes back to
    // stage 2.
    Progress().TutorialStage1Complete = true;
    StartRoutine(TutorialStage2Routine());
    GameHooks::Track(&Analytics::AnalyticsService::TrackTutorialStage1Complete);
}

Routine TutorialManager::TutorialStage2Routine() {
    Routine stage = StageRoutine(2, _stage2CameraVolume);
    co_await stage;
    Progress().TutorialStage2Complete = true;
    GameHooks::Track(&Analytics::AnalyticsService::TrackTutorialStage2Complete);
    StartRoutine(TutorialStage3Routine());
}

Routine TutorialManager::TutorialStage3Routine() {
    Routine stage = StageRoutine(3, _stage3CameraVolume);
    co_await stage;
    Progress().TutorialStage3Complete = true;
    _allTutorialBuildablesBuilt = true;
    GameHooks::Track(&Analytics::AnalyticsService::TrackTutorialStage3Complete);
    // The stage objects are switched off before pathfinding is refreshed, so the refresh runs with
    // them already inactive.
    HideAllStages();
    if (_store && _store->PathfindingManager())
        _store->PathfindingManager()->RefreshPathfinding();
    StartRoutine(TutorialStage4Routine());
}

Routine TutorialManager::TutorialStage4Routine() {
    _stage = 4;
    HideAllStages();
    if (_tutorialStage4)
        _tutorialStage4->SetActive(true);
    SwitchVolume(_stage4CameraVolume, true);
    const Ref<CustomerManager> customers = _store ? _store->CustomerManager() : nullptr;
    // Without a store or customer manager the wait ends at once and no customer is followed, but
    // the stage still runs through and is recorded. Capturing by reference works because the local
    // lives in the coroutine's frame across the wait.
    co_await WaitUntil([&customers] { return !customers || !customers->Customers().empty(); });
    const Ref<CustomerAI> first = customers ? customers->Customers().front() : nullptr;
    // The volume's own target serves twice: its z is the line the customer must reach, and it is
    // put back after the shot.
    const Ref<SceneObject> target =
        _stage4CameraVolume ? _stage4CameraVolume->TargetTransform() : nullptr;
    if (first && target) {
        const float line = target->Position().z;
        // Customers approach toward smaller z: with the line at 4, one at 9 is waited for until
        // its z is 4 or less. A customer that goes away meanwhile also ends the wait, so the
        // tutorial cannot hang on it.
        co_await WaitUntil(
            [&first, line] { return !first || first->Object().Position().z <= line; });
    }
    // The cheer lasts as long as the camera holds on the customer.
    IncentiveTextManager::ShowFever("First Customer", FirstCustomerSeconds);
    if (_stage4CameraVolume && first && first->Character())
        _stage4CameraVolume->SetTargetTransform(&first->Character()->Object());
    co_await WaitSeconds(FirstCustomerSeconds);
    // The original target returns before the volume is switched off, so the volume is not left
    // aimed at the customer.
    if (_stage4CameraVolume)
        _stage4CameraVolume->SetTargetTransform(target);
    SwitchVolume(_stage4CameraVolume, false);
    Progress().TutorialComplete = true;
    GameHooks::Track(&Analytics::AnalyticsService::TrackTutorialStage4Complete);
    GameHooks::Track(&Analytics::AnalyticsService::TrackTutorialComplete);
    HideAllStages();
    _stage = 0;
}

void TutorialArrow::Describe(Fields& fields) {
    fields("model", _model);
    fields("speed", _speed);
    fields("moveAmount", _moveAmount);
}

void TutorialArrow::Update() {
    // Swings by moveAmount to either side of the parent's origin: the default 0.2 gives -0.2 to
    // 0.2, and speed 1 takes about 6.3 s a cycle. The local x and z are held at 0.
    if (_model)
        _model->SetLocalPosition({0, std::sin(float(Time::Now()) * _speed) * _moveAmount, 0});
}

void MoveHand::Describe(Fields& fields) { fields("speed", _speed); }

// The sine is scaled by half the parent's width, so in a parent 300 wide the hand swings from -150
// to 150. Without a parent that has a RectTransform it stays put.
void MoveHand::Update() {
    const Ref<RectTransform> rect = Get<RectTransform>();
    const SceneObject* parent = Object().Parent();
    const Ref<RectTransform> parentRect = parent ? parent->Get<RectTransform>() : nullptr;
    if (rect && parentRect)
        rect->SetAnchoredPosition(
            {parentRect->Size().x * std::sin(float(Time::Now()) * _speed) * 0.5f, 0});
}

} // namespace Vorlan
