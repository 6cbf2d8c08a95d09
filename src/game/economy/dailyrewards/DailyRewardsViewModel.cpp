/*
 * Runs the daily-rewards popup from its slide-in to the payout of a claimed day. ShowPopup fills
 * the tiles and starts the countdown, then lets the slide's end start the count-up, which turns
 * the reached tiles over one by one. A tap on a claimable tile comes back through RewardClaimed,
 * which has the service claim the day, pays it and tells the tile the result. The service's
 * screen-active flag links the two sides: while it is set, a new unlock replays the count-up here.
 * HidePopup puts back what a showing moved or coloured.
 */
#include "game/economy/dailyrewards/DailyRewardsViewModel.h"

#include "engine/audio/AudioSystem.h"
#include "engine/scene/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/core/ClientSettings.h"
#include "game/core/Service.h"
#include "game/device/VibrationController.h"
#include "game/economy/dailyrewards/DailyRewardTile.h"
#include "game/economy/dailyrewards/DailyRewardsService.h"
#include "game/economy/dailyrewards/DailyRewardsWelcomeBoxViewmodel.h"
#include "game/online/ProfileService.h"
#include "game/shell/ScreenLookup.h"
#include "game/store/currency/CurrencyService.h"
#include "game/ui/UIService.h"
#include "game/ui/ViewStack.h"
#include "game/world/FlowParticipants.h"

#include <fmt/core.h>

namespace Vorlan {

VORLAN_COMPONENT(DailyRewardsViewModel);

void DailyRewardsViewModel::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields("dayStreakNumber", _dayStreakNumber);
    fields("timeRemaining", _timeRemaining);
    fields("hourGlass", _hourGlass);
    fields("comebackTomorrow", _comebackTomorrow);
    fields("tutorialGreyOut", _tutorialGreyOut);
    fields("dailyRewardSquares", _dailyRewardSquares);
    fields.Operation("HidePopup", this, &DailyRewardsViewModel::HidePopup);
    fields.Operation("WiggleHourGlass", this, &DailyRewardsViewModel::WiggleHourGlass);
}

namespace {

/// The player's tutorial flag for the dimmed first claim.
constexpr const char* cTutorialFlag = "DailyRewardsTutorial";
/// How long the greeting has the screen before the popup slides in.
constexpr float cSlideInDelay = 1.5f;
constexpr float cSlideInSeconds = 0.5f;
constexpr float cTutorialFadeSeconds = 1;
constexpr float cTutorialDim = 0.9f;

ClientPlayerInfo* LocalPlayer() {
    const Ref<ProfileService> profile = Service<ProfileService>::Get();
    return profile ? profile->GetClientPlayerInfo() : nullptr;
}

} // namespace

void DailyRewardsViewModel::OnCreate() {
    // The resting pose is noted before a wiggle can change it; WiggleHourGlass returns to it each
    // time.
    if (_hourGlass) {
        _hourGlassScale = _hourGlass->LocalScale();
        _hourGlassRotation = _hourGlass->LocalRotation();
    }
    if (_tutorialGreyOut)
        _tutorialGreyOut->Object().SetActive(false);
}

void DailyRewardsViewModel::ShowPopup() {
    const Ref<DailyRewardsService> service = Service<DailyRewardsService>::Get();
    // The main menu opens the popup directly, so a day that opened since is unlocked first.
    if (service)
        service->CheckForRewardProgress();
    Popup::ShowPopup();
    Audio::Play("DailyRewardsButton");
    _tilePitchIncrease = 1;
    StartRoutine(CountdownRoutine());
    const Ref<RectTransform> holder = _holder ? _holder->Get<RectTransform>() : nullptr;
    if (holder) {
        // A slide still running would pull the holder away from its starting place. Only x is
        // moved; y keeps its current value.
        Tween::KillAll(*holder);
        holder->SetAnchoredPosition(
            Vector2(-DailyRewardsWelcomeBoxViewmodel::cOffScreenX, holder->AnchoredPosition().y));
    }
    if (_dayStreakNumber)
        _dayStreakNumber->SetText("0");
    OpenScreen(Service<UIService>::Get(), "DailyRewardsWelcomeBoxViewmodel");
    const ClientServerShared::PlayerDataDailyRewardEvent* event =
        service ? service->ActiveDailyRewardEvent() : nullptr;
    for (size_t day = 0; day < _dailyRewardSquares.size(); ++day) {
        const Ref<DailyRewardTile>& tile = _dailyRewardSquares[day];
        // Squares beyond the event's days are switched off: with 10 squares and 7 days, squares 7
        // to 9 are hidden. The count-up stops at the first hidden one.
        const bool has = tile && event && event->Days && day < event->Days->size();
        if (tile)
            tile->Object().SetActive(has);
        if (has)
            tile->Init(*this, (*event->Days)[day], int(day));
    }
    // Shown until a first day is unlocked; the count-up hides it once the streak is at least 1.
    if (_comebackTomorrow)
        _comebackTomorrow->SetActive(!service || service->DayStreak() <= 0);
    // From here on the service's Update checks for midnight, and an unlock restarts the count-up
    // instead of opening a second popup.
    if (service)
        service->SetRewardScreenActive(true);
    // The greeting sweeps across first; the popup follows it in and then counts.
    if (holder)
        UITween::AnchorMoveX(*holder, 0, cSlideInSeconds)
            .SetEase(Ease::OutElastic)
            .SetDelay(cSlideInDelay)
            .OnComplete({this, &DailyRewardsViewModel::StartStreakCountUp});
    else
        StartStreakCountUp();
}

void DailyRewardsViewModel::HidePopup() {
    // The count-up stops this sound itself at its end, but StopAllRoutines below may cut it off
    // before that.
    Audio::Stop("DailyRewardsBuildUp");
    if (const Ref<UIService> ui = Service<UIService>::Get(); ui && ui->ViewStack())
        if (auto* welcome = dynamic_cast<DailyRewardsWelcomeBoxViewmodel*>(
                ui->ViewStack()->GetViewModelAndPushToTop("DailyRewardsWelcomeBoxViewmodel")))
            welcome->HidePopup();
    StopAllRoutines();
    if (const Ref<RectTransform> holder = _holder ? _holder->Get<RectTransform>() : nullptr) {
        Tween::KillAll(*holder);
        holder->SetAnchoredPosition(Vector2(0, holder->AnchoredPosition().y));
    }
    // With the flag left set, the next unlock would look for a popup to replay rather than open
    // one.
    if (const Ref<DailyRewardsService> service = Service<DailyRewardsService>::Get())
        service->SetRewardScreenActive(false);
    // Filling a tile does not touch its path colour, so it has to be undone here.
    for (const Ref<DailyRewardTile>& tile : _dailyRewardSquares)
        if (tile)
            tile->ResetRewardPath();
    // The dimming belongs to one showing. Closed before it had faded in, it was not seen, and
    // shows again the next time.
    if (_tutorialGreyOut) {
        Tween::KillAll(*_tutorialGreyOut);
        _tutorialGreyOut->Object().SetActive(false);
    }
    Popup::HidePopup();
}

void DailyRewardsViewModel::StartStreakCountUp() {
    // One count-up at a time: a new unlock while the popup shows counts again from the start.
    _countUp.Stop();
    _tilePitchIncrease = 1;
    _countUp = StartRoutine(StreakCountUpRoutine());
}

// Turns over one tile for each day of the streak, 0.4 seconds apart. A streak of 3 shows 1, 2, 3
// in the number, reaches days 0 to 2 and takes 1.2 seconds; later tiles stay plain. A streak of 0
// skips the loop. The cap of 10 applies to this display, not to the stored streak.
Routine DailyRewardsViewModel::StreakCountUpRoutine() {
    const Ref<DailyRewardsService> service = Service<DailyRewardsService>::Get();
    const int streak = std::min(service ? service->DayStreak() : 0, 10);
    Audio::Play("DailyRewardsBuildUp");
    if (streak >= 1) {
        ClientPlayerInfo* player = LocalPlayer();
        // The tutorial comes up until its flag is in the player's data; without a player it is
        // skipped.
        if (player &&
            !player->GetClientPlayerData().Data().TutorialProgress.contains(cTutorialFlag))
            ShowRewardsTutorial();
        if (_comebackTomorrow)
            _comebackTomorrow->SetActive(false);
    }
    for (int day = 0; day < streak && day < int(_dailyRewardSquares.size()); ++day) {
        const Ref<DailyRewardTile> tile = _dailyRewardSquares[size_t(day)];
        if (!tile || !tile->Object().IsActive())
            break;
        if (_dayStreakNumber) {
            SceneObject& number = _dayStreakNumber->Object();
            Tween::KillAll(number);
            number.SetLocalScale(1);
            Tween::PunchScale(number, Vector3(0.4f, 0.4f, 0), 0.4f, 1, 0.1f)
                .SetId("daystreaktitle");
            _dayStreakNumber->SetText(std::to_string(day + 1));
        }
        tile->GoToNextRewardPath();
        tile->SetLockState();
        Audio::Play("RewardTile", _tilePitchIncrease);
        _tilePitchIncrease += cPitchSemitoneIncrease;
        co_await WaitSeconds(0.4f);
    }
    Audio::Stop("DailyRewardsBuildUp");
    if (streak >= 1)
        Audio::Play("RegularDailyReward");
}

void DailyRewardsViewModel::ShowRewardsTutorial() {
    if (!_tutorialGreyOut)
        return;
    SceneObject& greyOut = _tutorialGreyOut->Object();
    greyOut.SetActive(true);
    // An active object under an inactive parent stays hidden, so the parent is switched on as
    // well.
    if (SceneObject* parent = greyOut.Parent())
        parent->SetActive(true);
    Tween::KillAll(*_tutorialGreyOut);
    _tutorialGreyOut->SetAlpha(0);
    _tutorialActive = true;
    // The flag is stored when the fade-in ends, not when it starts. Closing the popup or claiming
    // a day within that second stops the fade, and the tutorial comes up again at a later
    // count-up.
    UITween::Fade(*_tutorialGreyOut, cTutorialDim, cTutorialFadeSeconds)
        .OnComplete({this, [] {
                         ClientPlayerInfo* player = LocalPlayer();
                         if (!player)
                             return;
                         player->GetClientPlayerData().Data().TutorialProgress.insert(
                             cTutorialFlag);
                         player->GetClientPlayerData().Save();
                     }});
}

Routine DailyRewardsViewModel::CountdownRoutine() {
    // Has no end of its own; HidePopup stops it with the other routines.
    while (true) {
        const Ref<DailyRewardsService> service = Service<DailyRewardsService>::Get();
        if (service && _timeRemaining) {
            // Clamped at 0, as the unlock time can briefly lie in the past. With 5025 seconds left
            // the text reads 01:23:45: 5025 / 3600 is 1, 5025 / 60 is 83, which leaves 23 after
            // the full hour, and 45 seconds remain.
            const int64_t seconds =
                std::max<int64_t>(0, int64_t(service->TimeUntilNextUnlock().TotalSeconds()));
            _timeRemaining->SetText(fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24,
                                                seconds / 60 % 60, seconds % 60));
        }
        co_await NextFrame();
    }
}

// `onDone` has to be called on each way out, since the tile refuses claims until it has its
// answer. With the backend it comes later, from the response; without it, before this method
// returns.
void DailyRewardsViewModel::RewardClaimed(int day, Vector3 worldPosition, Callback<bool> onDone) {
    const Ref<DailyRewardsService> service = Service<DailyRewardsService>::Get();
    if (const Ref<VibrationController> vibration = Service<VibrationController>::Get())
        vibration->MediumVibration();
    if (_tutorialActive && _tutorialGreyOut && _tutorialGreyOut->Object().IsActiveSelf()) {
        Tween::KillAll(*_tutorialGreyOut);
        UITween::Fade(*_tutorialGreyOut, 0, cTutorialFadeSeconds)
            .OnComplete({this, [this] {
                             if (_tutorialGreyOut)
                                 _tutorialGreyOut->Object().SetActive(false);
                         }});
    }
    if (!service)
        return onDone(false);
    if constexpr (ClientSettings::USES_PLAYFAB) {
        const Ref<UIService> ui = Service<UIService>::Get();
        if (ui)
            ui->ShowSpinner();
        service->ClaimRewardForDay(
            day, {this, [this, ui, day, worldPosition, onDone](bool claimed, int hardCurrency) {
                      if (ui)
                          ui->HideSpinner();
                      if (claimed)
                          PayClaimedDay(day, hardCurrency, worldPosition);
                      else if (ui)
                          ui->ShowErrorPopup(Localization::Translate("error"),
                                             Localization::Translate("unknown-error"));
                      onDone(claimed);
                  }});
    } else {
        // The claim is written before anything is paid, so that a day pays once at most.
        const bool claimed = service->ClaimDay(day);
        if (claimed)
            PayClaimedDay(day, 0, worldPosition);
        onDone(claimed);
    }
}

// Pays the currency of a day that is already marked claimed. SC comes from the day's reward in the
// record in both modes. HC comes from that record only when the backend is not in use; otherwise
// the amount is the one in its response. So a backend claim of a day worth 5 HC that returns 5
// awards 5, not 10.
void DailyRewardsViewModel::PayClaimedDay(int day, int hardCurrencyFromBackend,
                                          Vector3 worldPosition) {
    const Ref<DailyRewardsService> service = Service<DailyRewardsService>::Get();
    const ClientServerShared::PlayerDataDailyRewardEvent* event =
        service ? service->ActiveDailyRewardEvent() : nullptr;
    const Ref<CurrencyService> currency = Service<CurrencyService>::Get();
    if (event && event->Days && day < int(event->Days->size()) && currency) {
        const std::optional<ClientServerShared::TitleDataReward>& reward =
            (*event->Days)[size_t(day)].Reward;
        // Hard currency is the backend's to pay when the claim went there.
        const bool paidHere = reward && reward->IsCurrency &&
                              (reward->CurrencyType == ClientServerShared::CurrencyType::SC ||
                               !ClientSettings::USES_PLAYFAB);
        if (paidHere)
            currency->AwardCurrency(reward->CurrencyType, reward->Amount, worldPosition);
        if (hardCurrencyFromBackend > 0)
            currency->AwardCurrency(ClientServerShared::CurrencyType::HC, hardCurrencyFromBackend,
                                    worldPosition);
        // Saved right after the award, so that a restart does not lose it while the day stays
        // marked as claimed.
        if (const Ref<ProgressSaver> saver = Service<ProgressSaver>::Get())
            saver->SaveProgress();
    }
    if (service)
        service->CheckClaimedAmount();
    Audio::Play("DailyRewardClaimed");
}

void DailyRewardsViewModel::WiggleHourGlass() {
    if (!_hourGlass)
        return;
    // Stops both earlier punches and restores the resting pose, or quick taps would start each new
    // punch from a half-moved hourglass and leave it askew.
    Tween::KillAll("hourglasswiggle");
    Tween::KillAll(*_hourGlass);
    _hourGlass->SetLocalScale(_hourGlassScale);
    _hourGlass->SetLocalRotation(_hourGlassRotation);
    Tween::PunchScale(*_hourGlass, Vector3(0.4f, 0.4f, 0), 1, 10, 1)
        .SetEase(Ease::OutElastic)
        .SetId("hourglasswiggle");
    Tween::PunchRotation(*_hourGlass, Vector3(0, 0, 20), 2, 10, 1)
        .SetEase(Ease::OutElastic)
        .SetId("hourglasswiggle");
    Audio::Play("HourGlassWiggle");
}

} // namespace Vorlan
