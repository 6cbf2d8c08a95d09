#include "game/online/OnlineFixture.h"

#include "game/boot/LoadingController.h"
#include "game/core/network/NetworkService.h"
#include "game/online/NetworkLoadingController.h"
#include "game/social/clans/ClansService.h"

namespace Vorlan::Testing {
namespace {

class PipelineClanStepTest : public OnlineFixture {
protected:
    bool GoOnline() {
        const Ref<NetworkService> network = Service<NetworkService>::Get();
        network->TryEnableOnlineMode();
        return RunUntil([&] {
            const Ref<NetworkLoadingController> pipeline =
                dynamic_cast<NetworkLoadingController*>(Service<OnlineConnection>::Get().Get());
            return network->InOnlineMode() && pipeline && pipeline->InitialNetworkLoadComplete();
        });
    }
};

// A returning player's clan is the player's again once the connection pipeline has run, before
// any screen asks for it.
TEST_F(PipelineClanStepTest, AReturningPlayerGetsTheirClanBack) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(GoOnline());
    bool created = false;
    Service<Social::ClansService>::Get()->CreateClan(
        "Crumb Club", "We bake", "badge-1", {&owner, [&] { created = true; }},
        {&owner, [](const ErrorCodes::VorlanError& e) { ADD_FAILURE() << e.ToString(); }});
    ASSERT_TRUE(RunUntil([&] { return created; }));

    // A fresh start of the game knows no clan until the pipeline finds it.
    Service<LoadingController>::Get()->UnloadAllScenesAndRestart(ReloadGameReason::None);
    ASSERT_TRUE(RunUntilBegun());
    ASSERT_FALSE(Service<Social::ClansService>::Get()->PlayerClan());
    ASSERT_TRUE(GoOnline());
    const auto& clan = Service<Social::ClansService>::Get()->PlayerClan();
    ASSERT_TRUE(clan);
    EXPECT_EQ(clan->ClanName(), "Crumb Club");
    EXPECT_TRUE(log.Contains("PlayfabRequest: ListMembership"));
}

} // namespace
} // namespace Vorlan::Testing
