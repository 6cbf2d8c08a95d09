#include "shared/DailyRewardEventUtils.h"

namespace ClientServerShared::DailyRewardEventUtils {

bool IsDailyRewardEventActive(const PlayerDataDailyRewardEvent& event) {
    return !event.Completed && !event.Expired;
}

PlayerDataDailyRewardEvent* GetPlayerActiveDailyRewardEvent(ReadOnlyPlayerData& data) {
    for (PlayerDataDailyRewardEvent& event : data.DailyRewardEvents)
        if (IsDailyRewardEventActive(event))
            return &event;
    return nullptr;
}

bool IsPlayerInActiveDailyRewardEvent(const ReadOnlyPlayerData& data) {
    return GetPlayerActiveDailyRewardEvent(const_cast<ReadOnlyPlayerData&>(data)) != nullptr;
}

const VTDDailyRewardEvent* GetNewAvailableDailyRewardEvent(const VorlanTitleData& titleData,
                                                           const ReadOnlyPlayerData& data) {
    if (IsPlayerInActiveDailyRewardEvent(data))
        return nullptr;
    for (const VTDDailyRewardEvent& candidate : titleData.DailyRewardEvents) {
        bool joined = false;
        for (const PlayerDataDailyRewardEvent& event : data.DailyRewardEvents)
            joined = joined || event.DailyRewardEventID == candidate.ID;
        if (!joined)
            return &candidate;
    }
    return nullptr;
}

bool StartNewDailyRewardEvent(const VorlanTitleData& titleData, ReadOnlyPlayerData& data) {
    const VTDDailyRewardEvent* next = GetNewAvailableDailyRewardEvent(titleData, data);
    if (!next)
        return false;
    data.DailyRewardEvents.emplace_back(*next);
    return true;
}

} // namespace ClientServerShared::DailyRewardEventUtils
