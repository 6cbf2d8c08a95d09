#include "game/shell/HomeButton.h"
#include "game/shell/MainTabMenu.h"
#include "game/support/GameFixture.h"
#include "game/ui/UIService.h"

#include <gmock/gmock.h>

namespace Vorlan::Testing {
namespace {

class OnlineMainMenuTest : public GameFixture {};

TEST_F(OnlineMainMenuTest, TheSocialTabIsLiveBeforeTheBackendAnswers) {
    ASSERT_TRUE(Boot());
    RunFrames(90);
    const Ref<UIService> ui = Service<UIService>::Get();
    ui->Object().Find("InGame/Home")->Get<HomeButton>()->OnPressed();
    RunFrames(2);
    std::vector<std::string> live;
    for (const Ref<MainMenuTabButton>& button : ui->MainTabMenu()->LiveTabButtons())
        live.push_back(button->Object().Name());
    // The shipped game's menu keeps Social coming soon; see the game's main menu tests.
    EXPECT_THAT(live, testing::ElementsAre("PlayTab", "EquipmentTab", "SocialTab"));
}

} // namespace
} // namespace Vorlan::Testing
