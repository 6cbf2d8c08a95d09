/*
 * Asks the backend whether an account may still take a one-off reward, naming the reward by its
 * enum name, and passes the outcome to one of two callbacks.
 */
#include "game/economy/OneOffRewards.h"

#include "engine/base/EnumNames.h"
#include "game/core/ClientSettings.h"
#include "game/online/BackendCalls.h"

namespace Vorlan {

void OneOffRewards::ClaimOneOffReward(OneOffRewardType rewardType, Callback<> onSuccess,
                                      Callback<const ErrorCodes::VorlanError&> onFailure) {
    Json arguments = Json::Object();
    arguments.Set("titleDataVersion", std::string(ClientSettings::TITLE_DATA_VERSION));
    arguments.Set("rewardType", std::string(NameOf(rewardType)));
    // Success alone is the answer; the response's content is dropped.
    BackendCalls::CallServerFunction(
        "CheckRewardClaimState", std::move(arguments), "AzureRequest: CheckRewardClaimState",
        {this, [onSuccess](const VorlanServerResponse&) { onSuccess(); }}, onFailure);
}

} // namespace Vorlan
