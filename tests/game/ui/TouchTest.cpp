/*
 * Boots the whole game and touches it through Input, so that layout, hit testing and button
 * handling take part as they do for a player. Each test waits for a popup to settle before it
 * taps, because the tap goes to the centre of the object's present rectangle. Pictures are taken
 * on the way for looking at; the checks read the state of objects and preferences.
 */
#include "game/device/GraphicsController.h"
#include "game/device/GraphicsPopupViewModel.h"
#include "game/support/PictureFixture.h"
#include "game/ui/UIService.h"
#include "game/ui/ViewStack.h"

#include "engine/platform/Input.h"
#include "engine/ui/DebugPanel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace Vorlan::Testing {
namespace {

class TouchTest : public PictureFixture {
protected:
    // Hides the fixture's Tap, which takes a path. This one is stricter, as the object itself must
    // be hit and not a descendant, and it runs two frames after the release instead of thirty.
    void Tap(SceneObject& object) {
        const Vector2 centre = object.Get<RectTransform>()->ScreenRect().Center();
        ASSERT_EQ(UISystem::Get().HitTest(centre), &object) << object.Path();
        Input::Get().Press(1, centre);
        RunFrames(2);
        Input::Get().Release(1, centre);
        RunFrames(2);
    }
};

TEST_F(TouchTest, ATapPicksTheLevelAndItIsKeptForTheNextLaunch) {
    ASSERT_TRUE(Boot());
    auto* popup = dynamic_cast<GraphicsPopupViewModel*>(
        Service<UIService>::Get()->ViewStack()->FindViewModel("GraphicsPopupViewModel"));
    ASSERT_TRUE(popup);
    EXPECT_FALSE(Preferences::HasKey("GraphicsQualitySet"));
    popup->ShowPopup();
    // Puts the popup above its siblings, so that none of them takes the taps.
    popup->Object().SetAsLastSibling();
    RunFrames(70);
    EXPECT_FALSE(popup->Object().Find("Ultra")->IsActiveSelf());
    Tap(*popup->Object().Find("Low"));
    EXPECT_EQ(Service<GraphicsController>::Get()->GraphicsQualityLevel(),
              GraphicsController::GraphicsQuality::Low);
    // Low is stored as 0, and a separate key records that a choice was made.
    EXPECT_EQ(Preferences::GetInt("GraphicsLevel"), 0);
    EXPECT_EQ(Preferences::GetString("GraphicsQualitySet"), "true");
    RunFrames(10);
    Picture("graphics-popup");
    Tap(*popup->Object().Find("Close"));
    RunFrames(20);
    EXPECT_FALSE(popup->Showing());
    EXPECT_FALSE(popup->Object().IsActiveSelf());
}

TEST_F(TouchTest, AConfirmationClosesAndCallsBackOnATapOfOK) {
    ASSERT_TRUE(Boot());
    UIService& ui = *Service<UIService>::Get();
    int closed = 0;
    ui.ShowConfirmationPopup("Well done", "The first cake is out of the oven.",
                             {&ui, [&] { ++closed; }});
    RunFrames(70);
    Picture("confirmation-popup");
    SceneObject& popup = *ui.Object().Find("GenericPopup");
    Tap(*popup.Find("OK"));
    EXPECT_EQ(closed, 1);
    RunFrames(20);
    EXPECT_FALSE(popup.IsActiveSelf());
    // With the popup gone, the spinner takes touches so that nothing is pressed behind it.
    ui.ShowSpinner();
    RunFrames(10);
    Picture("spinner");
    const Vector2 middle = display.Size() * 0.5f;
    EXPECT_TRUE(UISystem::Get().HitTest(middle)->IsDescendantOf(*ui.Object().Find("Spinner")) ||
                UISystem::Get().HitTest(middle) == ui.Object().Find("Spinner").Get());
}

TEST_F(TouchTest, ThreeTapsInTheCornerOpenTheDebugPanel) {
    ASSERT_TRUE(Boot());
    SceneObject& corner = *Service<UIService>::Get()->Object().Find("DebugCorner");
    // One tap takes four frames, so the three take twelve. A much longer wait in Tap would spread
    // them past the window in which they count together.
    for (int i = 0; i < 3; ++i)
        Tap(corner);
    EXPECT_TRUE(DebugPanel::IsOpen());
    RunFrames(30);
    Picture("debug-panel");
    DebugPanel::Close();
}

} // namespace
} // namespace Vorlan::Testing
