/*
 * Drives the shared popup, the spinner and the view stack of the main canvas through UIService, as
 * game code does. The fixture loads the main scene and keeps the popup both as an object and as a
 * component, because what the popup says of itself and what is active in the scene can differ for
 * a while. Changes that are animated are checked after a number of frames, the others at once.
 */
#include "game/core/Service.h"
#include "game/support/GameFixture.h"
#include "game/ui/GenericPopup.h"
#include "game/ui/UIService.h"
#include "game/ui/ViewStack.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace Vorlan::Testing {
namespace {

/// The main canvas of the game, with its shared popup and spinner.
class ScreenFrameworkTest : public GameFixture {
protected:
    ScreenFrameworkTest() {
        LoadScene("MainScene");
        ui = Service<UIService>::Get();
        popupObject = ui->Object().Find("GenericPopup");
        popup = popupObject->Get<GenericPopup>();
    }

    std::string Shown(std::string_view child) {
        return popupObject->Find(child)->Get<Text>()->GetText();
    }
    bool IsActive(std::string_view child) { return popupObject->Find(child)->IsActiveSelf(); }
    void Press(std::string_view button) { popupObject->Find(button)->Get<Button>()->Click(); }

    Ref<UIService> ui;
    Ref<SceneObject> popupObject;
    Ref<GenericPopup> popup;
};

TEST_F(ScreenFrameworkTest, TheSpinnerStartsHiddenAndFollowsItsCalls) {
    EXPECT_FALSE(ui->IsSpinnerShowing());
    ui->ShowSpinner();
    // The popup goes up while the spinner turns, to show that hiding the spinner leaves the popup
    // alone.
    ui->ShowErrorPopup("Title", "Body");
    EXPECT_TRUE(ui->IsSpinnerShowing());
    ui->HideSpinner();
    EXPECT_FALSE(ui->IsSpinnerShowing());
    EXPECT_TRUE(popup->Showing());
}

TEST_F(ScreenFrameworkTest, AShowingPopupDoesNotSpringAgainAndAHiddenOneStaysHidden) {
    popup->HidePopup();
    EXPECT_FALSE(popup->Showing());
    // Hiding a popup that is not showing leaves its object active, so being active does not mean
    // that it is showing.
    EXPECT_TRUE(popupObject->IsActive());
    popup->ShowPopup();
    RunFrames(30);
    // Taken while the spring still moves. A second show that started it again would change the
    // scale at once, and no frame runs between the two readings.
    const float settling = popupObject->Find("Holder")->LocalScale().x;
    popup->ShowPopup();
    EXPECT_EQ(popupObject->Find("Holder")->LocalScale().x, settling);
    RunFrames(90);
    EXPECT_FLOAT_EQ(popupObject->Find("Holder")->LocalScale().x, 1);
    // Hidden, it fades its scrim out and then deactivates.
    popup->HidePopup();
    EXPECT_FALSE(IsActive("Holder"));
    // Holder goes at once, but the object stays active until the scrim has faded, which ten frames
    // cover.
    RunFrames(10);
    EXPECT_FALSE(popupObject->IsActiveSelf());
    EXPECT_FALSE(IsActive("Scrim"));
}

TEST_F(ScreenFrameworkTest, AShowDuringTheFadeOutKeepsThePopupUp) {
    popup->ShowPopup();
    popup->HidePopup();
    popup->ShowPopup();
    // Twice the frames that a fade-out is given above, so a fade left running by the hide would
    // have deactivated the popup by now.
    RunFrames(20);
    EXPECT_TRUE(popupObject->IsActiveSelf());
    EXPECT_TRUE(IsActive("Scrim"));
    EXPECT_TRUE(popup->Showing());
}

TEST_F(ScreenFrameworkTest, AnErrorReplacesAConfirmationWithItsOKButtonOnly) {
    int closed = 0;
    struct Owner : Tracked {
    } owner;
    ui->ShowConfirmationPopup("Yay", "It worked", {&owner, [&] { ++closed; }});
    // Cancel is put up first so that the error popup has something to take away.
    popup->ShowCancelButton({});
    EXPECT_TRUE(IsActive("Cancel"));
    ui->ShowErrorPopup("Oops", "It broke");
    EXPECT_EQ(Shown("Title"), "Oops");
    EXPECT_EQ(Shown("Body"), "It broke");
    EXPECT_TRUE(IsActive("OK"));
    EXPECT_FALSE(IsActive("Cancel"));
    EXPECT_TRUE(popup->Showing());
    Press("OK");
    EXPECT_FALSE(popup->Showing());
    // The error popup also replaces the callback: its OK must not run the one given with the
    // confirmation.
    EXPECT_EQ(closed, 0);
}

TEST_F(ScreenFrameworkTest, OKOnAConfirmationCallsBackAndCloseOnlyCloses) {
    int closed = 0;
    struct Owner : Tracked {
    } owner;
    ui->ShowConfirmationPopup("Yay", "It worked", {&owner, [&] { ++closed; }});
    Press("Close");
    EXPECT_FALSE(popup->Showing());
    EXPECT_EQ(closed, 0);
    ui->ShowConfirmationPopup("Yay", "Again", {&owner, [&] {
                                                   ++closed;
                                                   // A message shown from the callback stays up.
                                                   ui->ShowErrorPopup("Next", "One");
                                               }});
    Press("OK");
    EXPECT_EQ(closed, 1);
    // Holds because the popup closes before it calls back. Closing afterwards would take down the
    // message that the callback has just shown.
    EXPECT_TRUE(popup->Showing());
    EXPECT_EQ(Shown("Title"), "Next");
}

TEST_F(ScreenFrameworkTest, TheStackHoldsEachScreenOnceAndHidesThemAll) {
    ViewStack& stack = *ui->ViewStack();
    ViewModel& screen = SceneObject::Create("Screen").Add<ViewModel>();
    stack.PushViewModel(screen);
    stack.PushViewModel(screen);
    EXPECT_TRUE(log.Contains("ViewModel 'Screen' allready exist in viewstack!"));
    EXPECT_EQ(stack.ViewModels().size(), 1u);
    // Pushing also moves the screen's object under the stack's own object.
    EXPECT_EQ(screen.Object().Parent(), &stack.Object());
    EXPECT_EQ(&stack.GetViewModel<ViewModel>(), &screen);

    stack.PushViewModel(*popup);
    popup->ShowPopup();
    stack.HideAll();
    EXPECT_FALSE(screen.Object().IsActiveSelf());
    EXPECT_FALSE(popupObject->IsActiveSelf());
    // HideAll deactivates the objects without going through HidePopup, so the popup still counts
    // as showing.
    EXPECT_TRUE(popup->Showing());
    EXPECT_THROW(stack.GetViewModel<ViewModel>(), std::logic_error);

    stack.RemoveFromStack(screen);
    // Removing a screen that is already gone logs a message and changes nothing else here.
    stack.RemoveFromStack(screen);
    EXPECT_TRUE(log.Contains("Can't remove viewmodel Screen because it is not in the viewstack"));
    // A lookup by an unknown name gives null, whereas the lookup by type above throws.
    EXPECT_EQ(stack.GetViewModelAndPushToTop("Nothing"), nullptr);
}

} // namespace
} // namespace Vorlan::Testing
