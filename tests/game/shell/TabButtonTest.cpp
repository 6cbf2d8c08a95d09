/*
 * Puts one tab button through the feature states and checks its look, its answer to a press and
 * its shake. A single button, built from the shell template in a small scene, is initialised again
 * for each case, so Init must also undo what the previous state left behind. Each round
 * initialises, reads the look, presses, and then runs frames to watch the movement.
 */
#include "game/shell/MainMenuTabButton.h"
#include "game/support/GameFixture.h"

#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Effects.h"
#include "engine/ui/RectTransform.h"

namespace Vorlan::Testing {
namespace {

using State = ClientServerShared::TDFeatureState::FeatureState;

class TabButtonTest : public GameFixture {};

// Each feature state has its look, and only a live tab answers a press; the others shake.
TEST_F(TabButtonTest, EachFeatureStateHasItsLookAndOnlyALiveTabOpens) {
    struct Case {
        State state;
        bool icon, lock, soon, grey;
        float alpha;
        bool opens;
    };
    // An unlock by level shows the lock in place of the icon and stays fully opaque. The
    // coming-soon and disabled states keep the icon but dim to 0.6, and only the disabled one
    // turns grey.
    const Case cases[] = {
        {State::Live, true, false, false, false, 1, true},
        {State::UnlocksAtLevel, false, true, false, false, 1, false},
        {State::ComingSoon, true, false, true, false, 0.6f, false},
        {State::Disabled, true, false, false, true, 0.6f, false},
    };
    const Ref<Scene> scene = LoadScene("Tabs", R"({"objects": [
        {"name": "Canvas", "RectTransform": {}, "Canvas": {}, "children": [
          {"name": "Tab", "template": "shell/TabButton"}]}]})");
    ASSERT_TRUE(scene);
    SceneObject& tab = *scene->Roots().front()->Find("Tab");
    MainMenuTabButton& button = *tab.Get<MainMenuTabButton>();
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.state));
        int opened = 0;
        ClientServerShared::TDFeatureState feature;
        feature.State = c.state;
        feature.ShowInTabMenu = true;
        // The callback captures this round's counter by reference, so the button must be
        // initialised anew in each round before it is pressed.
        button.Init({&tab, [&opened](MainMenuTabButton&) { ++opened; }}, nullptr, feature,
                    MainMenuTabButton::Mode::ShowText);
        EXPECT_EQ(tab.Find("Icon")->IsActiveSelf(), c.icon);
        EXPECT_EQ(tab.Find("Lock")->IsActiveSelf(), c.lock);
        EXPECT_EQ(tab.Find("Soon")->IsActiveSelf(), c.soon);
        EXPECT_EQ(tab.Find("Icon")->Get<Greyscale>()->Amount() > 0, c.grey);
        EXPECT_FLOAT_EQ(tab.Get<CanvasGroup>()->Alpha(), c.alpha);

        // The part that shakes is the one on show: the lock when there is one, otherwise the icon.
        SceneObject& shaken = *tab.Find(c.lock ? "Lock" : "Icon");
        const Vector2 rest = shaken.Get<RectTransform>()->AnchoredPosition();
        button.OnPressed();
        // Six frames is partway through the shake, so a refused press must have moved the part off
        // its rest position, while a live tab's icon must not have moved.
        RunFrames(6);
        EXPECT_EQ(opened, c.opens ? 1 : 0);
        EXPECT_EQ(shaken.Get<RectTransform>()->AnchoredPosition() != rest, !c.opens);
        RunFrames(60); // The shake ends where it began.
        EXPECT_EQ(shaken.Get<RectTransform>()->AnchoredPosition(), rest);
    }
}

} // namespace
} // namespace Vorlan::Testing
