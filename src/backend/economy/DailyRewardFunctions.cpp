#include "backend/Players.h"
#include "backend/ServerFunctions.h"

#include "shared/DailyRewardEventUtils.h"

#include <algorithm>

namespace Vorlan::Backend {
namespace {

using ClientServerShared::CurrencyType;
using ClientServerShared::ErrorHandling::VorlanErrorCode;

/// Records one day of the player's active daily-reward event as claimed, once, and pays what
/// the backend keeps: hard currency and items. Soft currency is the game's to add to its own
/// record, as with mail gifts. Answers with the player's read-only record.
FunctionReply ClaimDailyReward(FunctionCall& call) {
    int day = -1;
    try {
        day = std::stoi(call.Argument("day"));
    } catch (const std::exception&) {
        throw RuleFailure(VorlanErrorCode::Unknown, "No such day");
    }
    ClientServerShared::ReadOnlyPlayerData data = ReadOnlyPlayerDataOf(call.state, call.caller);
    ClientServerShared::PlayerDataDailyRewardEvent* event =
        ClientServerShared::DailyRewardEventUtils::GetPlayerActiveDailyRewardEvent(data);
    if (!event || !event->Days || day < 0 || day >= int(event->Days->size()))
        throw RuleFailure(VorlanErrorCode::Unknown, "No such day in an active event");
    ClientServerShared::PlayerDataDailyReward& reward = (*event->Days)[size_t(day)];
    if (reward.Claimed)
        throw RuleFailure(VorlanErrorCode::Unknown, "That day has been claimed");
    reward.Claimed = true;
    SaveReadOnlyPlayerData(call.state, call.caller, data);

    int hardCurrency = 0;
    if (reward.Reward && reward.Reward->IsCurrency &&
        reward.Reward->CurrencyType == CurrencyType::HC)
        hardCurrency = std::max(0, reward.Reward->Amount);
    else if (reward.Reward && !reward.Reward->IsCurrency && reward.Reward->CatalogItemID)
        for (int copy = 0; copy < std::max(1, reward.Reward->Amount); ++copy)
            Players::GrantItem(call.state, call.caller.masterId, *reward.Reward->CatalogItemID);
    Players::AddHardCurrency(call.state, call.caller.masterId, hardCurrency);
    return {data.ConvertToJson(), hardCurrency};
}

} // namespace

std::vector<ServerFunctionEntry> DailyRewardFunctions() {
    return {{"ClaimDailyReward", &ClaimDailyReward}};
}

} // namespace Vorlan::Backend
