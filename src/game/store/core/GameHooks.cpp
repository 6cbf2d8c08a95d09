#include "game/store/core/GameHooks.h"

#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "shared/ProfileEntityData.h"

namespace Vorlan::GameHooks {
namespace {

bool (*rewardedAdStandIn)() = [] { return true; };

ClientServerShared::ProfileEntityData& LocalRecord() {
    static ClientServerShared::ProfileEntityData record;
    return record;
}

} // namespace

bool IsGameInProgress() { return true; }
bool IsLevelComplete() { return false; }
void LevelComplete() {}
void FailedLevel() {}

void Vibrate(Vibration) {}
void PlaySound(std::string_view group, float pitch, float delay) {
    if (AudioSystem::Exists())
        Audio::Play(group, pitch, delay);
}

void PlaySoundAt(std::string_view group, Vector3 position) {
    if (AudioSystem::Exists())
        Audio::PlayAt(group, position);
}

void SendEvent(std::string_view name, Json properties) {
    Log::Filtered("AnalyticsEvent", "{} {}", name, properties.Dump());
}

void ShowRewardedAd(Callback<> onRewardEarned, Callback<> onRewardFailed) {
    if (rewardedAdStandIn())
        onRewardEarned();
    else
        onRewardFailed();
}

void SetRewardedAdStandIn(bool (*decide)()) { rewardedAdStandIn = decide; }

ClientServerShared::ProfileEntityData* EntityData() { return &LocalRecord(); }
void ResetLocalRecord() { LocalRecord() = {}; }
void SaveEntityData() {}

} // namespace Vorlan::GameHooks
