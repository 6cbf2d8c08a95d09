#pragma once

#include "shared/ReadOnlyPlayerData.h"
#include "shared/VorlanTitleData.h"

/// Which daily-reward event a player is in and which one it may join next; the game and the
/// server functions follow the same rules.
namespace ClientServerShared::DailyRewardEventUtils {

/// Neither completed nor expired.
bool IsDailyRewardEventActive(const PlayerDataDailyRewardEvent& event);
/// The first active event of the player's list, or null.
PlayerDataDailyRewardEvent* GetPlayerActiveDailyRewardEvent(ReadOnlyPlayerData& data);
bool IsPlayerInActiveDailyRewardEvent(const ReadOnlyPlayerData& data);
/// None while the player is in an active event; otherwise the first title-data event that the
/// player has never joined.
const VTDDailyRewardEvent* GetNewAvailableDailyRewardEvent(const VorlanTitleData& titleData,
                                                           const ReadOnlyPlayerData& data);
/// Joins the next available event, started now; false when there is none.
bool StartNewDailyRewardEvent(const VorlanTitleData& titleData, ReadOnlyPlayerData& data);

} // namespace ClientServerShared::DailyRewardEventUtils
