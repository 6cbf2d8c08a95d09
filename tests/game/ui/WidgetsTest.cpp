/*
 * Checks the small widgets one at a time: shades of colour as plain functions, then a dropdown and
 * a toggle in a scene written here. The dropdown has a fixed pool of three buttons, which
 * ShowButton hands out in order and Init takes back. Its closing depends on finger releases, so
 * that test sends real input and runs frames between the steps. The toggle is read through its
 * image's opacity and its event.
 */
#include "game/ui/widgets/Widgets.h"
#include "game/support/GameFixture.h"
#include "game/ui/widgets/Dropdowns.h"
#include "game/ui/widgets/UIColorConfig.h"

#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Vorlan::Testing {
namespace {

TEST(ThemeColorsTest, WhiteNeedsNoThemeAndShadesMoveTheValue) {
    // The brightest channel is the value that moves, and it stops at 0: 0.1 less 0.25 gives black.
    EXPECT_EQ(UIBase::DarkenColor({0.1f, 0.05f, 0, 1}, 0.25f), Color(0, 0, 0, 1));
    const Color lighter = UIBase::LightenColor({0.5f, 0.25f, 0, 0.5f}, 0.25f);
    // The value goes from 0.5 to 0.75, so green grows by the same factor of 1.5, from 0.25 to
    // 0.375. Alpha becomes 1 whatever it was.
    EXPECT_FLOAT_EQ(lighter.r, 0.75f);
    EXPECT_FLOAT_EQ(lighter.g, 0.375f);
    EXPECT_FLOAT_EQ(lighter.a, 1);
    // Black has no saturation, so raising its value to the limit of 1 gives white.
    EXPECT_EQ(UIBase::ApplyShade({0, 0, 0, 0}, 2), Color::White);
    EXPECT_EQ(UIBase::ApplyShade({1, 1, 1, 1}, -0.5f), Color(0.5f, 0.5f, 0.5f, 1));
}

class WidgetsTest : public GameFixture {
protected:
    WidgetsTest() {
        LoadScene("Widgets", R"({"objects": [
            {"name": "Canvas", "RectTransform": {}, "Canvas": {}, "children": [
              {"name": "Menu", "RectTransform": {},
               "UIDropdownButton": {"dropdownContainer": "List",
                                    "dropdownButtons": ["One", "Two", "Three"]},
               "children": [{"name": "List", "active": false, "RectTransform": {}, "children": [
                 {"name": "One", "RectTransform": {}, "Button": {},
                  "UIButton": {"buttonText": "Label", "button": "."},
                  "children": [{"name": "Label", "RectTransform": {}, "Text": {}}]},
                 {"name": "Two", "RectTransform": {}, "Button": {}, "UIButton": {"button": "."}},
                 {"name": "Three", "RectTransform": {}, "Button": {},
                  "UIButton": {"button": "."}}]}]},
              {"name": "Toggle", "RectTransform": {}, "Image": {}, "ToggleButton": {}}]}]})");
        menu = Scenes::Find("Widgets")->Roots().front()->Find("Menu")->Get<UIDropdownButton>();
    }

    Ref<UIDropdownButton> menu;
};

TEST_F(WidgetsTest, TheDropdownPoolHoldsAsManyEntriesAsItHasButtons) {
    menu->Init();
    struct Owner : Tracked {
    } owner;
    int pressed = 0;
    for (const char* entry : {"info", "report", "leave", "more"})
        menu->ShowButton(entry, UIButton::Color::Grey, {&owner, [&] { ++pressed; }});
    // The fourth entry finds no free button: it is logged and dropped, and the first three stay.
    EXPECT_EQ(menu->ButtonsUsed(), 3);
    EXPECT_TRUE(log.Contains("Can not create dropdown button 'more' as the dropdown only has '3' "
                             "buttons avalible for use"));
    SceneObject& one = *menu->Object().Find("One");
    EXPECT_EQ(one.Find("Label")->Get<Text>()->GetText(), "info");
    one.Get<Button>()->Click();
    EXPECT_EQ(pressed, 1);
    // A second Init returns the buttons to the pool and hides them, so the menu can be filled
    // anew.
    menu->Init();
    EXPECT_EQ(menu->ButtonsUsed(), 0);
    EXPECT_FALSE(one.IsActiveSelf());
}

TEST_F(WidgetsTest, TheDropdownClosesOnTheReleaseAfterTheOneThatOpenedIt) {
    Input& input = Input::Get();
    input.Press(1, {10, 10});
    RunFrames(1);
    // Opens the menu while the finger is still down, as a press on its button would. The release
    // that follows belongs to this press and must not close the menu.
    menu->OnPressed();
    EXPECT_TRUE(menu->IsOpen());
    input.Release(1, {10, 10});
    RunFrames(3);
    EXPECT_TRUE(menu->IsOpen());
    input.Press(2, {300, 300});
    RunFrames(2);
    // A later release closes it, even though it is far from the menu and from another finger.
    input.Release(2, {300, 300});
    RunFrames(2);
    EXPECT_FALSE(menu->IsOpen());
}

TEST_F(WidgetsTest, AToggleStartsAtHalfOpacityAndReportsItsPress) {
    SceneObject& toggleObject = *Scenes::Find("Widgets")->Roots().front()->Find("Toggle");
    ToggleButton& toggle = *toggleObject.Get<ToggleButton>();
    EXPECT_FALSE(toggle.ButtonActive());
    EXPECT_FLOAT_EQ(toggleObject.Get<Image>()->GetColor().a, 0.5f);
    std::vector<bool> toggled;
    toggle.OnToggled.Subscribe(&toggle, [&](bool on) { toggled.push_back(on); });
    toggle.OnButtonPressed();
    toggle.SetButtonActive(false);
    // The press turned the toggle on and reported it. SetButtonActive turned it off again without
    // an event, so the list holds one entry.
    EXPECT_EQ(toggled, std::vector{true});
    EXPECT_FLOAT_EQ(toggleObject.Get<Image>()->GetColor().a, 0.5f);
}

} // namespace
} // namespace Vorlan::Testing
