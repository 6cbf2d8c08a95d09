/*
 * Keeps the day streak, the unlock clock and the player's active reward event in step. OnStart
 * loads the stored streak and times, and InitDailyRewards settles which event is active.
 * CheckForRewardProgress compares the clock with the next unlock and either adds a day to the
 * streak or resets it, and the popup opens through ShowDailyRewards. Claims mark days in the
 * player's read-only data, on the device or by way of the backend. `_activeEventID` ties these
 * together, since the event itself is looked up by id whenever it is needed.
 */
#include "game/economy/dailyrewards/DailyRewardsService.h"

#include "engine/base/Log.h"
#include "game/boot/LoadingController.h"
#include "game/core/ClientSettings.h"
#include "game/core/DataStore.h"
#include "game/core/Service.h"
#include "game/core/TimeService.h"
#include "game/core/titledata/TitleDataService.h"
#include "game/economy/dailyrewards/DailyRewardsViewModel.h"
#include "game/online/BackendCalls.h"
#include "game/online/ProfileService.h"
#include "game/shell/MainMenuViewModel.h"
#include "game/shell/ScreenLookup.h"
#include "game/ui/UIService.h"
#include "game/ui/ViewStack.h"
#include "game/world/GameController.h"
#include "shared/DailyRewardEventUtils.h"

namespace Vorlan {

using namespace ClientServerShared;

VORLAN_COMPONENT(DailyRewardsService);

namespace {

/// The UTC midnight that begins the day after `time`, whatever the device's zone.
DateTime MidnightAfter(DateTime time) { return (time + TimeSpan::Days(1)).Date(); }

} // namespace

// Registered under two types: its own for the game, and the start-up interface for the boot
// sequence. OnDestroy has to undo both.
void DailyRewardsService::OnCreate() {
    Service<DailyRewardsService>::Register(this);
    Service<StartupDailyRewards>::Register(this, true);
}

void DailyRewardsService::OnDestroy() {
    Service<DailyRewardsService>::Unregister(this, true);
    Service<StartupDailyRewards>::Unregister(this, true);
}

void DailyRewardsService::OnStart() {
    // With the feature off nothing is subscribed, and CheckForRewardProgress and Update return at
    // once.
    _enabled = TitleDataService::CurrentTitleData().Features.DailyRewardsEnabled;
    if (!_enabled)
        return;
    _dataStore = Service<DataStore>::Get();
    _gameController = Service<GameController>::Get();
    _loadingController = Service<LoadingController>::Get();
    _dayStreak = _dataStore ? std::max(0, _dataStore->GetInt(cDayStreakKey)) : 0;
    if (const Ref<NetworkService> network = Service<NetworkService>::Get()) {
        network->OnNetworkServiceStatusChanged.Subscribe(
            this, &DailyRewardsService::OnNetworkServiceStatusChanged);
        network->OnOnlineModeChanged.Subscribe(this, &DailyRewardsService::OnOnlineModeChanged);
    }
    TimeService::UsingTimeServiceDebugTime.Subscribe(this,
                                                     &DailyRewardsService::CheckForRewardProgress);
    // Read now rather than at the first change of connectivity, so that a player who starts
    // connected and stays so still gets the day's unlock.
    ReadUnlockTimes();
    CheckClaimedAmount();
}

ReadOnlyPlayerData* DailyRewardsService::ReadOnlyData() const {
    const Ref<ProfileService> profile = Service<ProfileService>::Get();
    ClientPlayerInfo* info = profile ? profile->GetClientPlayerInfo() : nullptr;
    return info ? &info->GetClientReadOnlyPlayerData().Data() : nullptr;
}

void DailyRewardsService::SaveReadOnlyData() const {
    const Ref<ProfileService> profile = Service<ProfileService>::Get();
    if (ClientPlayerInfo* info = profile ? profile->GetClientPlayerInfo() : nullptr)
        info->GetClientReadOnlyPlayerData().SaveLocally();
}

// The pointer leads into the player's record. Fetch it again after a wait or a refresh from the
// backend rather than keeping it, as the list of events may have changed.
PlayerDataDailyRewardEvent* DailyRewardsService::ActiveDailyRewardEvent() const {
    ReadOnlyPlayerData* data = ReadOnlyData();
    if (!data || !_activeEventID)
        return nullptr;
    for (PlayerDataDailyRewardEvent& event : data->DailyRewardEvents)
        if (event.DailyRewardEventID == _activeEventID)
            return &event;
    return nullptr;
}

TimeSpan DailyRewardsService::TimeUntilNextUnlock() const {
    return _nextUnlockDateTime - TimeService::TimeNow();
}

void DailyRewardsService::SetDayStreak(int streak) {
    _dayStreak = streak;
    if (_dataStore)
        _dataStore->SetInt(cDayStreakKey, streak);
}

// Runs on the device's copy of the record. A player already in an event keeps it and only has its
// expiry checked; otherwise the routine below tries to start one. With no player data there is no
// active event, so the button ends up hidden.
Routine DailyRewardsService::InitDailyRewards() {
    ReadOnlyPlayerData* data = ReadOnlyData();
    if (data && DailyRewardEventUtils::IsPlayerInActiveDailyRewardEvent(*data)) {
        _activeEventID =
            DailyRewardEventUtils::GetPlayerActiveDailyRewardEvent(*data)->DailyRewardEventID;
        // A player who was in an event at start-up needs the button as much as a new one.
        ShowButton(true);
        if (PlayerDataDailyRewardEvent* event = ActiveDailyRewardEvent())
            CheckDailyRewardExpiry(*event);
    } else {
        Routine check = CheckForDailyRewardEventsRoutine();
        co_await check;
    }
    if (!ActiveDailyRewardEvent()) {
        Log::Info("Player not in daily reward event, hiding the daily rewards button");
        ShowButton(false);
    }
    CheckClaimedAmount();
}

Routine DailyRewardsService::CheckForDailyRewardEventsRoutine() {
    ReadOnlyPlayerData* data = ReadOnlyData();
    if (!data)
        co_return;
    if (DailyRewardEventUtils::IsPlayerInActiveDailyRewardEvent(*data)) {
        _activeEventID =
            DailyRewardEventUtils::GetPlayerActiveDailyRewardEvent(*data)->DailyRewardEventID;
        Log::Info("Already is in an active DailyRewardEvent '{}'", _activeEventID.value_or(""));
        ShowButton(true);
    } else {
        Log::Info("NOT already in active DailyRewardsEvent");
        const VorlanTitleData& titleData = TitleDataService::CurrentTitleData();
        if (DailyRewardEventUtils::GetNewAvailableDailyRewardEvent(titleData, *data)) {
            Log::Info("New DailyReward Event is avalible to begin..");
            if (DailyRewardEventUtils::StartNewDailyRewardEvent(titleData, *data)) {
                SaveReadOnlyData();
                // The id is read from the last entry, so this relies on a newly started event
                // being added at the end.
                _activeEventID = data->DailyRewardEvents.back().DailyRewardEventID;
                ShowButton(true);
            }
        }
        // The streak belongs to the event: a player who was in none begins again at 0, whether or
        // not a new one could be started.
        ResetRewards();
    }
    if (PlayerDataDailyRewardEvent* event = ActiveDailyRewardEvent())
        CheckDailyRewardExpiry(*event);
    co_await NextFrame();
}

// An event expires once more than 28 days have passed since its start, and only while the streak
// is 0. After 30 days with a streak of 2 it stays open.
void DailyRewardsService::CheckDailyRewardExpiry(PlayerDataDailyRewardEvent& event) {
    if (TimeService::TimeNow() > event.StartDate + TimeSpan::Days(28) && _dayStreak == 0) {
        event.Expired = true;
        SaveReadOnlyData();
    }
}

void DailyRewardsService::OnNetworkServiceStatusChanged(NetworkService::ConnectionType type) {
    if (type == NetworkService::ConnectionType::Disconnected)
        return;
    ReadUnlockTimes();
}

// The game is not logged in at start-up, so the event was checked on the device; once online,
// the backend's record of the player's events is the one that counts.
void DailyRewardsService::OnOnlineModeChanged(bool online) {
    if (!ClientSettings::USES_PLAYFAB || !online)
        return;
    Json arguments = Json::Object();
    arguments.Set("titleDataVersion", "development");
    // A failed call changes nothing, and the event chosen on the device stays in use.
    BackendCalls::CallServerFunction(
        "StartNewAvailableDailyRewardEvent", std::move(arguments),
        "AzureRequest: StartNewAvailableDailyRewardEvent",
        {this,
         [this](const VorlanServerResponse& response) {
             const Ref<ProfileService> profile = Service<ProfileService>::Get();
             ClientPlayerInfo* info = profile ? profile->GetClientPlayerInfo() : nullptr;
             if (info && response.Data())
                 info->GetClientReadOnlyPlayerData().RefreshFromJSON(*response.Data());
             TakeActiveEventFromRecord();
         }},
        nullptr);
}

void DailyRewardsService::TakeActiveEventFromRecord() {
    ReadOnlyPlayerData* data = ReadOnlyData();
    const PlayerDataDailyRewardEvent* event =
        data ? DailyRewardEventUtils::GetPlayerActiveDailyRewardEvent(*data) : nullptr;
    // Without an active event in the record the id is cleared, even if the device had started one.
    _activeEventID = event ? event->DailyRewardEventID : std::nullopt;
    ShowButton(event != nullptr);
}

void DailyRewardsService::ReadUnlockTimes() {
    const int stored = _dataStore ? _dataStore->GetInt(cLastUnlockKey) : -1;
    // -1 stands for no stored unlock. The clock then starts now, and the first reward opens at the
    // next UTC midnight.
    if (stored == -1) {
        SetNextUnlockTime();
        _unlockTimesRead = true;
        return;
    }
    _lastUnlockDateTime = DateTime::FromUnixSeconds(stored);
    _nextUnlockDateTime = MidnightAfter(_lastUnlockDateTime);
    // Set before the check, which does nothing until the times have been read.
    _unlockTimesRead = true;
    CheckForRewardProgress();
}

// Called on 1 May at 22:00 UTC, it stores that moment and puts the next unlock at 2 May 00:00.
// Clearing `_settingRewardTime` lets CheckForRewardProgress act again, by which time the new
// unlock lies ahead.
void DailyRewardsService::SetNextUnlockTime() {
    _lastUnlockDateTime = TimeService::TimeNow();
    if (_dataStore)
        _dataStore->SetInt(cLastUnlockKey, int(_lastUnlockDateTime.UnixSeconds()));
    _nextUnlockDateTime = MidnightAfter(_lastUnlockDateTime);
    _settingRewardTime = false;
}

void DailyRewardsService::CheckForRewardProgress() {
    if (!_enabled || _settingRewardTime || !_unlockTimesRead)
        return;
    const DateTime now = TimeService::TimeNow();
    if (!(now > _nextUnlockDateTime))
        return;
    // Whole days only, the fraction is cut off. With the unlock at 2 May 00:00, a return on 2 May
    // at 09:00 gives 0 and adds to the streak; on 3 May at 01:00 it gives 1 and the streak is
    // lost.
    const int daysLate = int((now - _nextUnlockDateTime).TotalDays());
    if (daysLate == 0) {
        Log::Info("Returned within the reward window, granting award.");
        // Raised before the routine starts, so that repeated checks, such as those of Update,
        // cannot grant the same unlock twice.
        _settingRewardTime = true;
        StartRoutine(RewardUnlocked());
    } else {
        Log::Info("Exceeded reward window by: {} days", daysLate);
        _settingRewardTime = true;
        ResetRewards();
    }
}

void DailyRewardsService::ResetRewards() {
    SetNextUnlockTime();
    SetDayStreak(0);
    DayStreakChanged.Raise();
}

// Time and streak are stored before the first wait, so a restart during the waits neither loses
// nor repeats the unlock. What follows only decides when to show the popup: once an event is
// active and all scenes are loaded, and not over a running game.
Routine DailyRewardsService::RewardUnlocked() {
    SetNextUnlockTime();
    SetDayStreak(_dayStreak + 1);
    DayStreakChanged.Raise();
    co_await WaitUntil([&] { return ActiveDailyRewardEvent() != nullptr; });
    if (!_gameController) {
        _gameController = Service<GameController>::Get();
        co_await NextFrame();
    }
    while (!(_loadingController = Service<LoadingController>::Get()))
        co_await NextFrame();
    co_await WaitUntil(
        [&] { return !_loadingController || _loadingController->AllScenesLoaded(); });
    if (!_gameController || !_gameController->IsGameInProgress())
        ShowDailyRewards();
}

// With a streak of 3, days 0, 1 and 2 can be claimed if they are not yet; day 3 waits for the next
// unlock. The bounds are checked before the day is indexed.
bool DailyRewardsService::IsDayClaimable(int day) const {
    const PlayerDataDailyRewardEvent* event = ActiveDailyRewardEvent();
    return event && event->Days && day >= 0 && day < int(event->Days->size()) && day < _dayStreak &&
           !(*event->Days)[size_t(day)].Claimed;
}

bool DailyRewardsService::ClaimDay(int day) {
    if (!IsDayClaimable(day))
        return false;
    (*ActiveDailyRewardEvent()->Days)[size_t(day)].Claimed = true;
    SaveReadOnlyData();
    return true;
}

void DailyRewardsService::ClaimRewardForDay(int day, Callback<bool, int> onComplete) {
    // Refused here without a call to the backend, so `onComplete` runs before this method returns.
    if (!IsDayClaimable(day))
        return onComplete(false, 0);
    Json arguments = Json::Object();
    arguments.Set("titleDataVersion", "development");
    arguments.Set("day", std::to_string(day));
    BackendCalls::CallServerFunction(
        "ClaimDailyReward", std::move(arguments), "AzureRequest: ClaimDailyReward",
        {this,
         [this, onComplete](const VorlanServerResponse& response) {
             const Ref<ProfileService> profile = Service<ProfileService>::Get();
             ClientPlayerInfo* info = profile ? profile->GetClientPlayerInfo() : nullptr;
             // The day's claimed mark comes from the refreshed record; it is not set here.
             // Refreshing before `onComplete` lets the caller read the new state.
             if (info && response.Data())
                 info->GetClientReadOnlyPlayerData().RefreshFromJSON(*response.Data());
             onComplete(true, response.HardCurrencyAwarded());
         }},
        {this, [onComplete](const ErrorCodes::VorlanError&) { onComplete(false, 0); }});
}

void DailyRewardsService::CheckClaimedAmount() {
    PlayerDataDailyRewardEvent* event = ActiveDailyRewardEvent();
    if (!event || !event->Days || event->Completed)
        return;
    for (const PlayerDataDailyReward& day : *event->Days)
        if (!day.Claimed)
            return;
    ShowButton(true);
    event->Completed = true;
    SaveReadOnlyData();
    Log::Error("All rewards claimed: {}", event->DailyRewardEventID.value_or(""));
}

void DailyRewardsService::ShowDailyRewards() {
    const Ref<UIService> ui = Service<UIService>::Get();
    // Already open: a new unlock only replays the count-up on the popup that is showing.
    if (_rewardScreenActive) {
        auto* shown = ui && ui->ViewStack()
                          ? dynamic_cast<DailyRewardsViewModel*>(
                                ui->ViewStack()->FindViewModel("DailyRewardsViewModel"))
                          : nullptr;
        if (shown)
            shown->StartStreakCountUp();
        return;
    }
    CheckForRewardProgress();
    if (OpenScreen(ui, "DailyRewardsViewModel"))
        _rewardScreenActive = true;
}

void DailyRewardsService::ShowButton(bool show) {
    _showButton = show;
    const Ref<UIService> ui = Service<UIService>::Get();
    if (auto* menu = ui && ui->ViewStack()
                         ? dynamic_cast<MainMenuViewModel*>(
                               ui->ViewStack()->FindViewModel("MainMenuViewModel"))
                         : nullptr)
        menu->ShowDailyRewardsButton(show);
}

void DailyRewardsService::Update() {
    if (!_enabled)
        return;
    // Midnight can pass while the popup is open; without this check the countdown could sit at
    // zero.
    if (_rewardScreenActive)
        CheckForRewardProgress();
}

} // namespace Vorlan
