#include "shared/ReadOnlyPlayerData.h"

#include "shared/VorlanTitleData.h"

#include "engine/base/Fields.h"

namespace ClientServerShared {

void PlayerDataDailyReward::Describe(Vorlan::Fields& fields) {
    fields("Reward", Reward);
    fields("Claimed", Claimed);
    fields("Unlocked", Unlocked);
    fields("UnlockDate", UnlockDate);
}

PlayerDataDailyRewardEvent::PlayerDataDailyRewardEvent(const VTDDailyRewardEvent& titleDataEvent)
    : DailyRewardEventID(titleDataEvent.ID), StartDate(Vorlan::Clock::UtcNow()),
      Days(std::vector<PlayerDataDailyReward>()) {
    for (const TitleDataReward& reward : titleDataEvent.Days)
        Days->push_back({.Reward = reward});
}

void PlayerDataDailyRewardEvent::Describe(Vorlan::Fields& fields) {
    fields("DailyRewardEventID", DailyRewardEventID);
    fields("StartDate", StartDate);
    fields("Days", Days);
    fields("Completed", Completed);
    fields("Expired", Expired);
}

void ReadOnlyPlayerDataOneOffRewards::Describe(Vorlan::Fields& fields) {
    fields("FacebookLoginReward", FacebookLoginReward);
}

void ReadOnlyPlayerData::Describe(Vorlan::Fields& fields) {
    fields("TitleDataVersion", TitleDataVersion);
    fields("InitizedRemotely", InitizedRemotely);
    fields("DailyRewardEvents", DailyRewardEvents);
    fields("ClaimedMailGifts", ClaimedMailGifts);
    fields("OneOffRewards", OneOffRewards);
}

std::string ReadOnlyPlayerData::ConvertToJson() const {
    return Vorlan::ToJson(*this).DumpIndented();
}

ReadOnlyPlayerData ReadOnlyPlayerData::CreateFromJson(std::string_view json) {
    return Vorlan::FromJson<ReadOnlyPlayerData>(Vorlan::Json::Parse(json));
}

} // namespace ClientServerShared
