/*
 * Runs the whole start-up and checks where it ends: on a cold start, with a step that throws, and
 * after restarts for different reasons. Each test loads the loading screen and runs frames until
 * the game has begun, then looks at services, scenes, the log and the shared popup.
 * FailingInventory stands in for one start-up step, and ShownMessage turns the popup into a value
 * that can be compared.
 */
#include "game/boot/LoadingController.h"
#include "game/boot/StartupParticipants.h"
#include "game/core/Service.h"
#include "game/support/GameFixture.h"
#include "game/ui/GenericPopup.h"
#include "game/ui/UIService.h"
#include "game/world/GameController.h"
#include "game/world/LevelController.h"
#include "game/world/Map.h"

#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"

namespace Vorlan::Testing {
namespace {

/// A feature whose start-up step fails.
class FailingInventory : public StartupInventory {
public:
    Routine GrantDefaultItems() override {
        // Waiting a frame first makes the exception come out of a resumed coroutine rather than
        // out of its first stretch.
        co_await NextFrame();
        throw std::runtime_error("the shelves are missing");
    }

private:
    // Takes the place of the economy service's own step.
    void OnCreate() override { Service<StartupInventory>::Register(this, true); }
    // Gives the same arguments as the registration, so the service does not keep pointing at a
    // destroyed component.
    void OnDestroy() override { Service<StartupInventory>::Unregister(this, true); }
};
VORLAN_COMPONENT(FailingInventory);

class StartupTest : public GameFixture {
protected:
    /// The shared popup's title and text while it shows, else none.
    std::optional<std::pair<std::string, std::string>> ShownMessage() {
        const Ref<UIService> ui = Service<UIService>::Get();
        // A missing UI service, object or component gives null at each step, so this can be called
        // in any state of the game.
        const Ref<SceneObject> popupObject = ui ? ui->Object().Find("GenericPopup") : nullptr;
        const Ref<GenericPopup> popup = popupObject ? popupObject->Get<GenericPopup>() : nullptr;
        if (!popup || !popup->Showing())
            return std::nullopt;
        return std::pair(popupObject->Find("Title")->Get<Text>()->GetText(),
                         popupObject->Find("Body")->Get<Text>()->GetText());
    }
};

TEST_F(StartupTest, ColdStartReachesABegunGameOnTheMap) {
    ASSERT_TRUE(Boot());
    const Ref<LevelController> levels = Service<LevelController>::Get();
    EXPECT_TRUE(levels->ActiveMap());
    EXPECT_TRUE(levels->ActiveLevel());
    EXPECT_TRUE(Service<LoadingController>::Get()->AllScenesLoaded());
    EXPECT_FALSE(Scenes::Find("AvatarGenerator"));
    EXPECT_FALSE(Scenes::Find("UIMainMenu"));
    EXPECT_FALSE(ShownMessage());
    EXPECT_FALSE(log.Contains("Error In Coroutine"));
    EXPECT_FALSE(log.Contains("No AvatarGenerator found"));
    EXPECT_TRUE(log.Contains("Facebook Initialized"));
}

TEST_F(StartupTest, AFailingStepIsReportedAndTheGameStillBegins) {
    Scenes::Load("LoadingScreen");
    // One frame gets start-up going; the failing step then has to be registered before loading
    // reaches it.
    engine->RunFrame();
    SceneObject::Create("Shelves").Add<FailingInventory>();
    ASSERT_TRUE(RunUntilBegun());
    // The exception's own text ends the log line, which ties the report to this step.
    EXPECT_TRUE(log.Contains("LoadMainScene Error In Coroutine = the shelves are missing"));
    EXPECT_FALSE(log.Contains("LoadUI() Error"));
}

TEST_F(StartupTest, ARestartBootsAgainAndSaysWhy) {
    ASSERT_TRUE(Boot());
    // The expected texts are translated here, after Boot, in the language the game has then.
    const struct {
        ReloadGameReason reason;
        std::optional<std::pair<std::string, std::string>> message;
    } cases[] = {
        {ReloadGameReason::DeletedAccount,
         std::pair(Localization::Translate("success"),
                   Localization::Translate("new-account-created"))},
        {ReloadGameReason::RecoveredAccount,
         std::pair(Localization::Translate("success"),
                   Localization::Translate("account-recovered"))},
        {ReloadGameReason::None, std::nullopt},
        {ReloadGameReason::NewUpdate, std::nullopt},
    };
    for (const auto& [reason, message] : cases) {
        // These Refs do not own what they point to, so they can show below that the old objects
        // are gone.
        const Ref<LoadingController> before = Service<LoadingController>::Get();
        const Ref<GameController> gameBefore = Service<GameController>::Get();
        before->UnloadAllScenesAndRestart(reason);
        RunFrames(3);
        EXPECT_FALSE(before);
        EXPECT_FALSE(gameBefore);
        ASSERT_TRUE(RunUntilBegun()) << NameOf(reason);
        // The log spans all the restarts, but every case has its own reason, so an earlier line
        // cannot satisfy a later case.
        EXPECT_TRUE(log.Contains(fmt::format("Game restart reason: {}", NameOf(reason))));
        EXPECT_EQ(Service<LoadingController>::Get()->ReloadReason(), reason);
        // An empty optional equals only another empty one, so the last two reasons must leave no
        // popup showing.
        EXPECT_EQ(ShownMessage(), message) << NameOf(reason);
        EXPECT_FALSE(Scenes::Find("RestartScene"));
        EXPECT_EQ(Scenes::Loaded().size(), 4u); // loading screen, main, audio and the map
    }
    EXPECT_FALSE(log.Contains("Error In Coroutine"));
}

} // namespace
} // namespace Vorlan::Testing
