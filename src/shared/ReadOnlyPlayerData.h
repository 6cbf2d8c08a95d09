#pragma once

#include "shared/TitleDataReward.h"

#include "engine/base/DateTime.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace ClientServerShared {

struct VTDDailyRewardEvent;

/// One day of a player's daily-reward event.
struct PlayerDataDailyReward {
    void Describe(Vorlan::Fields& fields);

    std::optional<TitleDataReward> Reward;
    bool Claimed = false;
    bool Unlocked = false;
    std::optional<Vorlan::DateTime> UnlockDate;
};

/// A daily-reward event as one player runs through it.
struct PlayerDataDailyRewardEvent {
    PlayerDataDailyRewardEvent() = default;
    /// Starts the event now (the real clock, not the debug time) with every day locked.
    explicit PlayerDataDailyRewardEvent(const VTDDailyRewardEvent& titleDataDailyRewardEvent);

    void Describe(Vorlan::Fields& fields);

    std::optional<std::string> DailyRewardEventID; ///< The title-data event it was made from.
    Vorlan::DateTime StartDate;
    std::optional<std::vector<PlayerDataDailyReward>> Days; ///< In day order.
    bool Completed = false;
    bool Expired = false;
};

struct ReadOnlyPlayerDataOneOffRewards {
    void Describe(Vorlan::Fields& fields);

    bool FacebookLoginReward = false;
};

/// The player data that only the server writes (or the game, where it stands in for the server).
struct ReadOnlyPlayerData {
    void Describe(Vorlan::Fields& fields);

    std::string ConvertToJson() const;
    /// Throws `Vorlan::JsonError` when the text is not this record.
    static ReadOnlyPlayerData CreateFromJson(std::string_view json);

    std::optional<std::string> TitleDataVersion;
    bool InitizedRemotely = false;
    std::vector<PlayerDataDailyRewardEvent> DailyRewardEvents;
    std::set<std::string> ClaimedMailGifts;
    ReadOnlyPlayerDataOneOffRewards OneOffRewards;
};

} // namespace ClientServerShared
