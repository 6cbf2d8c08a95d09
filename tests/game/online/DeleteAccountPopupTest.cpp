#include "OnlineFixture.h"
#include "game/core/player/ClientPlayerInfo.h"
#include "game/online/ProfileService.h"
#include "game/online/popups/DeleteAccountViewModel.h"
#include "game/shell/ScreenLookup.h"
#include "game/ui/UIService.h"
#include "game/ui/ViewStack.h"

#include "services/http/Network.h"

#include "engine/scene/Time.h"
#include "engine/ui/Button.h"

namespace Vorlan::Testing {
namespace {

/// The account deletion popup of the settings screen, in the booted game.
class DeleteAccountPopupTest : public OnlineFixture {
protected:
    ~DeleteAccountPopupTest() override { Network::SetCut(false); }
};

TEST_F(DeleteAccountPopupTest, OnlyAConfirmedDeletionRestartsAsADeletedAccount) {
    ASSERT_TRUE(Boot());
    const Json login = LoginAs("device-1");
    ClientPlayerInfo::SetPlayerIDsFromRemote(login["PlayFabId"].AsString(), std::nullopt);
    const Ref<UIService> ui = Service<UIService>::Get();
    ASSERT_TRUE(OpenScreen(ui, "DeleteAccountViewModel"));
    auto* popup = dynamic_cast<DeleteAccountViewModel*>(
        ui->ViewStack()->FindViewModel("DeleteAccountViewModel"));
    ASSERT_TRUE(popup);
    const auto button = popup->Object().Find("Delete")->Get<Button>();

    // A touch during the countdown does nothing.
    EXPECT_FALSE(button->IsInteractable());
    popup->OnDeleteAccount();
    EXPECT_FALSE(ui->IsSpinnerShowing());
    for (int frame = 0; frame < 5 * Time::FramesPerSecond + 2; ++frame)
        engine->RunFrame();
    EXPECT_TRUE(button->IsInteractable());

    // A failed deletion leaves the account and the local data, and says so.
    Service<ProfileService>::Get()->GetClientPlayerInfo()->GetClientEntityData().Save();
    Network::SetCut(true);
    popup->OnDeleteAccount();
    ASSERT_TRUE(RunUntil([&] { return !ui->IsSpinnerShowing(); }));
    EXPECT_TRUE(popup->Showing());
    EXPECT_NE(Service<LoadingController>::Get()->ReloadReason(), ReloadGameReason::DeletedAccount);
    EXPECT_TRUE(ClientEntityData::GetProfileEntityDataFromStorage());

    Network::SetCut(false);
    popup->OnDeleteAccount();
    ASSERT_TRUE(RunUntil([&] {
        const Ref<LoadingController> loading = Service<LoadingController>::Get();
        return loading && loading->ReloadReason() == ReloadGameReason::DeletedAccount;
    }));
    EXPECT_FALSE(ClientEntityData::GetProfileEntityDataFromStorage());
}

} // namespace
} // namespace Vorlan::Testing
