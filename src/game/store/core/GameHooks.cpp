/*
 * Forwards the store's requests to services looked up afresh on each call, and falls back to a
 * default where one is absent: feedback is dropped, an ad's outcome comes from a replaceable
 * function, and the player's record is a local one. EntityData hands out a record that can be
 * changed in place, while SaveEntityData is the separate step that stores it.
 */
#include "game/store/core/GameHooks.h"

#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "game/ads/MonetizationService.h"
#include "game/analytics/AnalyticsService.h"
#include "game/boot/LoadingController.h"
#include "game/core/Service.h"
#include "game/device/VibrationController.h"
#include "game/online/ProfileService.h"
#include "game/world/GameController.h"
#include "shared/ProfileEntityData.h"

namespace Vorlan::GameHooks {
namespace {

// Consulted when no ad service is registered; unless replaced, it grants the reward.
bool (*rewardedAdStandIn)() = [] { return true; };

/// The record of a store that runs without a profile service, as in tests.
ClientServerShared::ProfileEntityData& LocalRecord() {
    // Built on first use and kept until the program ends. ResetLocalRecord assigns into this same
    // object, so pointers handed out earlier stay valid and see the fresh values.
    static ClientServerShared::ProfileEntityData record;
    return record;
}

} // namespace

bool IsGameInProgress() {
    const Ref<GameController> game = Service<GameController>::Get();
    // Without a controller this is true while IsLevelComplete is false, so a store on its own
    // behaves as a level still being played.
    return !game || game->IsGameInProgress();
}

bool IsLevelComplete() {
    const Ref<GameController> game = Service<GameController>::Get();
    return game && game->IsLevelComplete();
}

void LevelComplete() {
    if (const Ref<GameController> game = Service<GameController>::Get())
        game->LevelComplete();
}

void FailedLevel() {
    if (const Ref<GameController> game = Service<GameController>::Get())
        game->FailedLevel();
}

void Vibrate(Vibration strength) {
    const Ref<VibrationController> vibration = Service<VibrationController>::Get();
    if (!vibration)
        return;
    switch (strength) {
    case Vibration::Small: vibration->SmallVibration(); break;
    case Vibration::Medium: vibration->MediumVibration(); break;
    case Vibration::Large: vibration->LargeVibration(); break;
    }
}

void PlaySound(std::string_view group, float pitch, float delay) {
    if (AudioSystem::Exists())
        Audio::Play(group, pitch, delay);
}

void PlaySoundAt(std::string_view group, Vector3 position) {
    if (AudioSystem::Exists())
        Audio::PlayAt(group, position);
}

// Without an ad service the chosen callback runs before this returns, so a caller must have its
// own state ready before the call.
void ShowRewardedAd(Callback<> onRewardEarned, Callback<> onRewardFailed) {
    if (const Ref<MonetizationService> ads = Service<MonetizationService>::Get())
        ads->ShowRewadedAd(std::move(onRewardEarned), std::move(onRewardFailed));
    else if (rewardedAdStandIn())
        onRewardEarned();
    else
        onRewardFailed();
}

// The replacement holds for the whole process until set again, and must point to a function
// because it is called without a null test.
void SetRewardedAdStandIn(bool (*decide)()) { rewardedAdStandIn = decide; }

ClientServerShared::ProfileEntityData* EntityData() {
    // Once a service exists its answer is returned even when null; the local record does not step
    // in, so callers have to handle null.
    if (Service<ProfileService>::Exists())
        return ProfileService::EntityData();
    return &LocalRecord();
}

void ResetLocalRecord() { LocalRecord() = {}; }

void SaveEntityData() {
    const Ref<ProfileService> profile = Service<ProfileService>::Get();
    // Without a profile service or player info nothing is stored, and the local record lives in
    // memory alone.
    if (ClientPlayerInfo* info = profile ? profile->GetClientPlayerInfo() : nullptr)
        info->GetClientEntityData().Save();
}

std::string PlayerDisplayName() {
    const Ref<ProfileService> profile = Service<ProfileService>::Get();
    ClientPlayerInfo* info = profile ? profile->GetClientPlayerInfo() : nullptr;
    return info ? info->GetClientEntityData().ReadOnlyData().DisplayName.value_or("") : "";
}

bool StartupFinished() {
    const Ref<LoadingController> loading = Service<LoadingController>::Get();
    // With no loading controller the answer is false, the opposite default to IsGameInProgress.
    return loading && loading->AllScenesLoaded() && !loading->IsLoading();
}

} // namespace Vorlan::GameHooks
