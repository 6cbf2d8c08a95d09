#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Json.h"
#include "engine/base/Math.h"
#include "game/analytics/AnalyticsService.h"
#include "game/core/Service.h"

#include <string>
#include <string_view>

namespace ClientServerShared {
struct ProfileEntityData;
}

namespace Vorlan {

/// What the store needs from the game around it: the state of play, feedback, analytics, ads and
/// the player's record. One file binds these to the services that provide them, so that the store
/// runs, and is tested, whichever of them are present.
namespace GameHooks {

/// True while no game controller says otherwise.
bool IsGameInProgress();
bool IsLevelComplete();
void LevelComplete();
void FailedLevel();

enum class Vibration { Small, Medium, Large };
void Vibrate(Vibration strength);
/// Plays a sound group, with a delay in seconds.
void PlaySound(std::string_view group, float pitch = 1, float delay = 0);
void PlaySoundAt(std::string_view group, Vector3 position);

/// An analytics event, with its properties.
/// Reports a moment of play through one of the analytics service's named operations, which hold
/// the one list of event names; does nothing while there is no analytics service.
template <class... Parameters, class... Arguments>
void Track(void (Analytics::AnalyticsService::*operation)(Parameters...),
           Arguments&&... arguments) {
    if (const Ref<Analytics::AnalyticsService> analytics =
            Service<Analytics::AnalyticsService>::Get())
        (analytics.Get()->*operation)(std::forward<Arguments>(arguments)...);
}

/// Asks for a rewarded ad. Exactly one of the callbacks is called, later or at once.
void ShowRewardedAd(Callback<> onRewardEarned, Callback<> onRewardFailed);

/// The local player's entity record, or null before the profile is loaded.
ClientServerShared::ProfileEntityData* EntityData();
/// Stores the entity record.
void SaveEntityData();
/// The name the local player's profile shows, empty while it has none.
std::string PlayerDisplayName();
/// Whether start-up has loaded every scene: what arrives later, with a map, sets itself up.
bool StartupFinished();

/// Starts the stand-in record afresh, as for a new player.
void ResetLocalRecord();

/// For tests without the ad service: replaces how a rewarded ad ends.
void SetRewardedAdStandIn(bool (*decide)());

} // namespace GameHooks
} // namespace Vorlan
