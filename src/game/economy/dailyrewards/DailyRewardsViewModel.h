#pragma once

#include "game/ui/Popup.h"
#include "shared/ReadOnlyPlayerData.h"

namespace Vorlan {

class CanvasGroup;
class Text;
class DailyRewardTile;
class DailyRewardsService;

/// The daily-rewards popup: a greeting sweeps across, the popup slides in with one tile per day
/// of the active event, the streak is counted up tile by tile with rising notes along the path
/// between them, the countdown runs to the next unlock, and claims pay at once. The first time
/// a day can be claimed, the screen dims around the tiles behind a hint.
class DailyRewardsViewModel : public Popup {
public:
    void Describe(Fields& fields) override;

    void ShowPopup() override;
    void HidePopup() override;
    /// Counts the streak up again over the tiles.
    void StartStreakCountUp();
    /// Claims a day and pays its currency once: on the device, or through the backend in the
    /// online game. `onDone` hears whether the day is now claimed.
    void RewardClaimed(int day, Vector3 worldPosition, Callback<bool> onDone);
    void WiggleHourGlass();
    void ShowRewardsTutorial();

private:
    void OnCreate() override;
    Routine StreakCountUpRoutine();
    Routine CountdownRoutine();
    /// Pays what the device keeps, writes the balances, and checks for a finished event.
    void PayClaimedDay(int day, int hardCurrencyFromBackend, Vector3 worldPosition);

    Ref<Text> _dayStreakNumber;
    Ref<Text> _timeRemaining;
    Ref<SceneObject> _hourGlass;
    Ref<SceneObject> _comebackTomorrow;
    Ref<CanvasGroup> _tutorialGreyOut;
    Vector3 _hourGlassScale = Vector3::One;
    Quaternion _hourGlassRotation;
    bool _tutorialActive = false;
    std::vector<Ref<DailyRewardTile>> _dailyRewardSquares;
    RoutineHandle _countUp;
    float _tilePitchIncrease = 1;
    static constexpr float cPitchSemitoneIncrease = 0.0594f;
};

} // namespace Vorlan
