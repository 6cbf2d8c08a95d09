#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "game/boot/StartupParticipants.h"
#include "game/core/network/NetworkService.h"
#include "shared/ReadOnlyPlayerData.h"

namespace Vorlan {

class DataStore;
class GameController;
class LoadingController;

/// Daily rewards on the device: the day streak and the unlock times, one unlock after each UTC
/// midnight that the player comes back within a day of, a reset when a day is missed, joining
/// the title data's events, the main menu's button, and the popup.
class DailyRewardsService : public StartupDailyRewards {
public:
    static constexpr std::string_view cDayStreakKey = "consecutivedays";
    static constexpr std::string_view cLastUnlockKey = "lastunlocktime";

    Routine InitDailyRewards() override;

    /// Null when the player is in no event.
    ClientServerShared::PlayerDataDailyRewardEvent* ActiveDailyRewardEvent() const;
    int DayStreak() const { return _dayStreak; }
    bool RewardScreenActive() const { return _rewardScreenActive; }
    void SetRewardScreenActive(bool active) { _rewardScreenActive = active; }
    DateTime NextUnlockTime() const { return _nextUnlockDateTime; }
    TimeSpan TimeUntilNextUnlock() const;

    /// Day `day` (from 0) can be claimed once the streak has passed it, and only once.
    bool IsDayClaimable(int day) const;
    /// Marks a claimable day claimed and writes it at once, so that a restart cannot pay it
    /// again. False when it cannot be claimed.
    bool ClaimDay(int day);
    /// Claims a day through the backend, which records it once and pays its hard currency and
    /// items; the day counts as claimed only when the backend says so. `onComplete` gets whether
    /// it did, and the hard currency that it paid.
    void ClaimRewardForDay(int day, Callback<bool, int> onComplete);

    void ShowDailyRewards();
    void CheckForRewardProgress();
    void CheckClaimedAmount();
    void ResetRewards();
    void CheckDailyRewardExpiry(ClientServerShared::PlayerDataDailyRewardEvent& event);

    Event<> DayStreakChanged;
    /// Whether the main menu should show its daily-rewards button.
    bool ButtonShown() const { return _showButton; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void Update() override;

    void SetDayStreak(int streak);
    void OnNetworkServiceStatusChanged(NetworkService::ConnectionType type);
    void OnOnlineModeChanged(bool online);
    /// Makes the first active event of the player's record the shown one.
    void TakeActiveEventFromRecord();
    void ReadUnlockTimes();
    void SetNextUnlockTime();
    Routine CheckForDailyRewardEventsRoutine();
    Routine RewardUnlocked();
    void ShowButton(bool show);
    ClientServerShared::ReadOnlyPlayerData* ReadOnlyData() const;
    void SaveReadOnlyData() const;

    bool _enabled = false;
    std::optional<std::string> _activeEventID;
    int _dayStreak = 0;
    bool _rewardScreenActive = false;
    bool _unlockTimesRead = false;
    DateTime _lastUnlockDateTime;
    DateTime _nextUnlockDateTime;
    bool _settingRewardTime = false;
    bool _showButton = false;
    Ref<DataStore> _dataStore;
    Ref<GameController> _gameController;
    Ref<LoadingController> _loadingController;
};

} // namespace Vorlan
