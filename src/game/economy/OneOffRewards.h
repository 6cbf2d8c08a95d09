#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "shared/Economy/EconomyTypes.h"

namespace Vorlan {

namespace ErrorCodes {
class VorlanError;
}

/// Rewards that an account earns once, such as the first Facebook link. The backend keeps
/// whether one was paid; the caller pays it when the claim succeeds.
class OneOffRewards : public Tracked {
public:
    void ClaimOneOffReward(OneOffRewardType rewardType, Callback<> onSuccess,
                           Callback<const ErrorCodes::VorlanError&> onFailure);
};

} // namespace Vorlan
