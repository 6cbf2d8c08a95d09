/*
 * Boots the game in a fixture, drives it with taps, swipes and raw finger input addressed by
 * object path or screen position, and checks the result in the services, the view models and the
 * scene. The fixture tests start with Boot, directly or through GoHome, and let 90 frames pass
 * before the first touch. The menu tests then go from the in-game screen to the home page, while
 * the steering and hint tests stay in the store. The language test also replaces the engine
 * halfway to show what outlives it. The flag lookup at the end needs no engine and works on a
 * config filled by hand.
 */
#include "game/core/DataStore.h"
#include "game/device/SoundController.h"
#include "game/device/VibrationController.h"
#include "game/shell/FlagsConfig.h"
#include "game/shell/LanguagePopupViewModel.h"
#include "game/shell/MainTabMenu.h"
#include "game/shell/SettingsViewModel.h"
#include "game/shell/SettingsWidgets.h"
#include "game/store/player/PlayerController.h"
#include "game/support/PictureFixture.h"
#include "game/ui/UIService.h"
#include "game/ui/ViewStack.h"
#include "game/world/GameController.h"

#include "engine/platform/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/PageStrip.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

#include <gmock/gmock.h>

namespace Vorlan::Testing {
namespace {

class MainMenuTest : public PictureFixture {
protected:
    /// Low on the screen, where no page has a control of its own that takes sideways swipes.
    void Swipe(float fromX, float toX) {
        PictureFixture::Swipe(fromX, toX, display.Size().y * 0.3f);
    }

    // Dereferences the service and its menu without a check, so call it only after Boot has
    // succeeded.
    MainTabMenu& Menu() { return *Service<UIService>::Get()->MainTabMenu(); }

    static std::vector<std::string> Names(const std::vector<Ref<MainMenuTabButton>>& buttons) {
        std::vector<std::string> names;
        for (const Ref<MainMenuTabButton>& button : buttons)
            names.push_back(button->Object().Name());
        return names;
    }

    // The ASSERT macros return from the function they stand in, which is why this helper is void.
    // A failure here ends the helper, not the calling test.
    void GoHome() {
        ASSERT_TRUE(Boot());
        // The loading screen fades out first.
        RunFrames(90);
        Tap("InGame/Home");
        ASSERT_TRUE(Menu().Object().IsActive());
    }
};

TEST_F(MainMenuTest, TheTabsFollowTitleDataAndAPressOrASwipeChangesThePage) {
    GoHome();
    MainTabMenu& menu = Menu();
    // Ordered by their place in the bar; settings open from the home screen instead.
    EXPECT_THAT(
        Names(menu.VisibleButtons()),
        testing::ElementsAre("StoreTab", "PlayTab", "EquipmentTab", "SocialTab", "EventsTab"));
    // Five buttons are visible but only two are live, and only the live ones own a page in the
    // strip.
    EXPECT_THAT(Names(menu.LiveTabButtons()), testing::ElementsAre("PlayTab", "EquipmentTab"));
    EXPECT_FALSE(menu.Object().Find("SettingsTab")->IsActiveSelf());
    EXPECT_EQ(menu.ActiveTab()->Object().Name(), "PlayTab");
    // The tutorial's steering hand belongs to play, not to the home page.
    Ref<SceneObject> hand;
    // The scan does not filter on activity, because the hand is expected to be inactive at this
    // point. Should several objects share the name, the last one wins.
    for (SceneObject* object : Scenes::AllObjects())
        if (object->Name() == "TutorialHand")
            hand = object;
    ASSERT_TRUE(hand);
    EXPECT_FALSE(hand->IsActive());
    // Each page is a canvas wide and a spacer more.
    const Ref<SceneObject> pages = menu.Object().Find("Strip/Pages");
    // Two live tabs give two pages, so the strip is 2 * 1180 = 2360 wide. Making another tab live
    // changes this number as well as the list of live tabs above.
    EXPECT_FLOAT_EQ(pages->Get<RectTransform>()->SizeDelta().x, 2 * 1180);
    EXPECT_FLOAT_EQ(pages->Find("PlayPage")->Get<RectTransform>()->SizeDelta().x, 1180);
    Picture("main-menu-home");

    PageStrip& strip = *menu.Object().Find("Strip")->Get<PageStrip>();
    Tap("StoreTab"); // Coming soon: it only shakes.
    EXPECT_EQ(menu.ActiveTab()->Object().Name(), "PlayTab");
    // Page numbers count the strip's pages, not the buttons in the bar: PlayTab is the second
    // button but page 0, and EquipmentTab is page 1.
    EXPECT_EQ(strip.CurrentPage(), 0);

    Tap("EquipmentTab");
    EXPECT_EQ(menu.ActiveTab()->Object().Name(), "EquipmentTab");
    EXPECT_EQ(strip.CurrentPage(), 1);
    EXPECT_FALSE(menu.onDefaultTab);
    Picture("main-menu-equipment");

    // The finger moves right, from 20% to 90% of the width, which pulls the page on the left into
    // view: page 1 gives way to page 0. The active tab has to follow, although no button was
    // pressed.
    Swipe(display.Size().x * 0.2f, display.Size().x * 0.9f);
    EXPECT_EQ(strip.CurrentPage(), 0);
    EXPECT_EQ(menu.ActiveTab()->Object().Name(), "PlayTab");
    EXPECT_TRUE(menu.onDefaultTab);

    Tap("PlayPage/Home/Play");
    EXPECT_FALSE(menu.Object().IsActive());
    EXPECT_TRUE(Service<GameController>::Get()->IsGameInProgress());
    EXPECT_TRUE(Service<UIService>::Get()->Object().Find("InGame")->IsActive());
    // The menu, the game state and the in-game screen are checked straight after the tap, but the
    // hand is given one more frame before it must be active.
    RunFrames(1);
    EXPECT_TRUE(hand->IsActive()) << "the first stage still wants it";
}

TEST_F(MainMenuTest, TheSwitchesApplyAtOnceAndTheLanguageIsKept) {
    GoHome();
    Tap("PlayPage/Home/Settings");
    auto& settings = Service<UIService>::Get()->ViewStack()->GetViewModel<SettingsViewModel>();
    ASSERT_TRUE(settings.Object().IsActive());
    // The shipped game keeps the account rows hidden.
    EXPECT_FALSE(settings.Object().Find("Account")->IsActive());

    Tap("Sound/Switch");
    EXPECT_TRUE(Service<SoundController>::Get()->Muted());
    // The preference says whether sound is on, as text, so it is the opposite of Muted: muted is
    // stored as "False".
    EXPECT_EQ(Preferences::GetString("sound"), "False");
    // The starting value is read instead of assumed, so the test holds whichever way vibration
    // begins. The same value serves again after the restart.
    const bool vibration = Service<VibrationController>::Get()->Vibration();
    Tap("Vibration/Switch");
    EXPECT_NE(Service<VibrationController>::Get()->Vibration(), vibration);

    Tap("Language/Action");
    auto& popup = Service<UIService>::Get()->ViewStack()->GetViewModel<LanguagePopupViewModel>();
    ASSERT_TRUE(popup.Showing());
    // One button for each known language. Without that match the count of lit buttons below would
    // say little.
    ASSERT_EQ(popup.LanguageButtons().size(), Localization::Languages().size());
    Tap("LanguagePopup/Polish");
    EXPECT_EQ(Localization::CurrentLanguage(), "pl");
    EXPECT_EQ(Preferences::GetString("Language"), "pl");
    // The choice is kept under two keys in two stores, "Language" in the preferences and
    // "active_language" in the data store, and both must change with the tap.
    EXPECT_EQ(Service<DataStore>::Get()->GetString("active_language"), "pl");
    int lit = 0;
    // ActiveButton adds 1 when true, so the sum is the number of highlighted buttons. Exactly one
    // means that the previous language lost its highlight as the new one gained it.
    for (const Ref<LanguageButton>& button : popup.LanguageButtons())
        lit += button->ActiveButton();
    EXPECT_EQ(lit, 1);
    // The popup stays over the settings screen, whose flag follows.
    EXPECT_TRUE(popup.Object().IsActive());
    // The flag is drawn as text, and the config is asked by country code, "PL", not by the
    // language code "pl" used above.
    EXPECT_EQ(settings.Object().Find("Language/Flag")->Get<Text>()->GetText(),
              FlagsConfig::Find()->GetFlag("PL"));
    Picture("language-popup-pl");

    // Both survive a quit.
    engine->SetPaused(true);
    // The old engine is destroyed before the next one is built. A plain assignment would construct
    // the new engine while the old one still existed. The references settings and popup were taken
    // from the old engine and must not be used from here on.
    engine.reset();
    // The new engine gets the same data directory, which is how the saved choices reach it.
    engine = std::make_unique<Engine>(
        EngineOptions{.contentDirectories = {content.Path(), Files::ContentDirectory()},
                      .dataDirectory = data.Path()});
    ASSERT_TRUE(Boot());
    EXPECT_EQ(Localization::CurrentLanguage(), "pl");
    EXPECT_TRUE(Service<SoundController>::Get()->Muted());
    EXPECT_NE(Service<VibrationController>::Get()->Vibration(), vibration);
}

// A finger that lands on a button and slides off over the shop neither presses the button nor
// walks the baker; the same slide that starts on the floor does walk.
TEST_F(MainMenuTest, ATouchThatStartsOnAButtonDoesNotSteer) {
    ASSERT_TRUE(Boot());
    RunFrames(90);
    SceneObject& baker = *Service<PlayerController>::Get()->CharacterObject();
    // The button's centre in screen coordinates, which is what the raw finger input below takes.
    const Vector2 button = Service<UIService>::Get()
                               ->Object()
                               .Find("InGame/Home")
                               ->Get<RectTransform>()
                               ->ScreenRect()
                               .Center();
    // Presses at a point, drags in 30 steps of (-4, -12) with two frames each, and lets go at the
    // last position, (-120, -360) from the start. Returns the straight-line distance between the
    // baker's positions before and after, so both calls make the same movement and differ only in
    // where it begins.
    const auto slide = [&](Vector2 from) {
        const Vector3 before = baker.Position();
        Input::Get().Press(1, from);
        RunFrames(2);
        for (int step = 1; step <= 30; ++step) {
            Input::Get().Move(1, from + Vector2(-4.f * float(step), -12.f * float(step)));
            RunFrames(2);
        }
        Input::Get().Release(1, from + Vector2(-120, -360));
        RunFrames(10);
        return (baker.Position() - before).Length();
    };
    EXPECT_LT(slide(button), 0.05f);
    EXPECT_TRUE(Service<UIService>::Get()->Object().Find("InGame")->IsActive());
    // The control case: without it, the first slide would also pass if this movement never steered
    // at all.
    EXPECT_GT(slide({display.Size().x * 0.5f, display.Size().y * 0.6f}), 0.5f);
}

// The tutorial's drag hint fades out while the settings lie over the store, and comes back.
TEST_F(MainMenuTest, TheDragHintHidesUnderTheSettings) {
    ASSERT_TRUE(Boot());
    RunFrames(90);
    SceneObject* hint = nullptr;
    // Takes only an active hand, so the pointer stays null when no hint is showing and the
    // assertion below stops the test before it is dereferenced.
    for (SceneObject* object : Scenes::AllObjects())
        if (object->Name() == "TutorialHand" && object->IsActive())
            hint = object;
    ASSERT_TRUE(hint) << "a new player's store shows the hint";
    const Ref<CanvasGroup> group = hint->Get<CanvasGroup>();
    ASSERT_TRUE(group);
    EXPECT_EQ(group->Alpha(), 1);
    Tap("InGame/Settings");
    // Alpha is compared exactly and right after the tap, so the fade has to be finished by the
    // time Tap returns, not merely begun.
    EXPECT_EQ(group->Alpha(), 0);
    Tap("Settings/Panel/Back");
    EXPECT_EQ(group->Alpha(), 1);
}

TEST(FlagsConfig, ALanguageShowsItsCountrysFlagAndAnUnknownOneTheUnknownFlag) {
    FlagsConfig flags;
    flags.Flags = {{"GB", "gb"}, {"FR", "fr"}};
    flags.UnknownFlag = "?";
    // The capture has to exist before the lookups, since its error count is checked at the end.
    Log::Capture log;
    EXPECT_EQ(flags.GetFlagFromLanguage("en"), "gb");
    // A code with a region goes by the region: "fr-FR" leads to "FR" and so to "fr". The bare "fr"
    // does not, even though the map has a flag for France.
    EXPECT_EQ(flags.GetFlagFromLanguage("fr-FR"), "fr");
    EXPECT_EQ(flags.GetFlagFromLanguage("fr"), "?");
    EXPECT_EQ(flags.GetFlagFromLanguage("de"), "?"); // A country with no flag in the map.
    EXPECT_EQ(flags.GetFlagFromLanguage(""), "?");
    // Three lookups fall back to the unknown flag but only two errors are expected, so one of the
    // fallbacks is silent.
    EXPECT_EQ(log.Errors().size(), 2u);
}

} // namespace
} // namespace Vorlan::Testing
