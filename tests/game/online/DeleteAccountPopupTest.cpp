/*
 * Takes the account deletion popup through its three outcomes in a booted game. A touch during the
 * countdown is ignored, a deletion without a network leaves everything in place, and a deletion
 * with the network back wipes the local record and reloads the game with the reason
 * DeletedAccount.
 */
#include "OnlineFixture.h"
#include "game/online/ProfileService.h"
#include "game/online/popups/DeleteAccountViewModel.h"

#include "services/http/Network.h"

#include "engine/scene/Time.h"
#include "engine/ui/Button.h"

namespace Vorlan::Testing {
namespace {

/// The account deletion popup of the settings screen, in the booted game.
class DeleteAccountPopupTest : public OnlineFixture {
protected:
    // Lifts the static network cut even if the test stops while it is in force.
    ~DeleteAccountPopupTest() override { Network::SetCut(false); }
};

TEST_F(DeleteAccountPopupTest, OnlyAConfirmedDeletionRestartsAsADeletedAccount) {
    ASSERT_TRUE(BootLoggedIn("device-1"));
    const Ref<UIService> ui = Service<UIService>::Get();
    auto* popup = OpenPopup<DeleteAccountViewModel>("DeleteAccountViewModel");
    ASSERT_TRUE(popup);
    const auto button = popup->Object().Find("Delete")->Get<Button>();

    // A touch during the countdown does nothing.
    EXPECT_FALSE(button->IsInteractable());
    // Called directly, past the disabled button, so the popup's own guard is what gets tested.
    popup->OnDeleteAccount();
    EXPECT_FALSE(ui->IsSpinnerShowing());
    // Five seconds' worth of frames, plus two to spare for the countdown's end.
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
    // Saved just above, so its presence shows that local data is not wiped before the backend has
    // agreed.
    EXPECT_TRUE(ClientEntityData::GetProfileEntityDataFromStorage());

    Network::SetCut(false);
    popup->OnDeleteAccount();
    ASSERT_TRUE(RunUntil([&] {
        // Fetched anew in each round and checked for null, because the restart may take the old
        // controller away.
        const Ref<LoadingController> loading = Service<LoadingController>::Get();
        return loading && loading->ReloadReason() == ReloadGameReason::DeletedAccount;
    }));
    EXPECT_FALSE(ClientEntityData::GetProfileEntityDataFromStorage());
}

} // namespace
} // namespace Vorlan::Testing
