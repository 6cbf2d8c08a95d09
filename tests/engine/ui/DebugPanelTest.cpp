/*
 * Drives the debug panel the way a player would, tapping screen points and typing keys, then
 * checks the fixture's own variables or the text on show. The options are registered once per test
 * with getters and setters that reach into the fixture. Each look at the panel starts from its
 * object in the scene, so it must be open first.
 */
#include "engine/ui/DebugPanel.h"
#include "engine/base/Log.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFixture.h"

namespace Vorlan::Testing {
namespace {

class DebugPanelTest : public UIFixture {
protected:
    void SetUp() override {
        LoadCanvas("[]");
        DebugPanel::AddAction(*canvas, "Reset progress", [this] { ++resets; });
        DebugPanel::AddNumber(
            *canvas, "Days", [this] { return days; }, [this](float d) { days = d; }, 0, 3, 1);
        DebugPanel::AddSwitch(
            *canvas, "Fast", [this] { return fast; }, [this](bool on) { fast = on; });
    }
    // The registered lambdas hold this fixture's address while the panel's entries are static, so
    // they have to go before the fixture does.
    void TearDown() override {
        DebugPanel::Close();
        DebugPanel::RemoveAll();
        DebugPanel::SetEntryCode("");
    }

    /// The panel's object at `path`, found by a unique tail as the playtest runner does.
    SceneObject& Panel(std::string_view path) {
        SceneObject* panel = nullptr;
        // Searches all the scenes' objects by name, and the last match wins.
        for (SceneObject* object : Scenes::AllObjects())
            if (object->Name() == "DebugPanel")
                panel = object;
        if (!panel)
            throw std::runtime_error("the panel is not open");
        const Ref<SceneObject> found = panel->Find(path);
        if (!found)
            throw std::runtime_error("no " + std::string(path));
        return *found;
    }
    // Worked out afresh on each call, so a tap follows the layout as it is now.
    Vector2 At(std::string_view path) {
        return Panel(path).Get<RectTransform>()->ScreenRect().Center();
    }

    int resets = 0;
    float days = 0;
    bool fast = false;
};

TEST_F(DebugPanelTest, ShowsTheOptionsAndRunsThem) {
    DebugPanel::Open();
    RunFrames(2);
    ASSERT_TRUE(DebugPanel::IsOpen());
    Tap(At("ActionRow/Run"));
    EXPECT_EQ(resets, 1);
    // Steps of 1 from 0 give 1, 2, 3, 3, 3. The single step down must then reach 2, which shows
    // that no surplus was stored.
    for (int i = 0; i < 5; ++i)
        Tap(At("NumberRow/More"));
    EXPECT_EQ(days, 3) << "kept within its range";
    Tap(At("NumberRow/Less"));
    EXPECT_EQ(days, 2);
    RunFrames(1);
    EXPECT_EQ(Panel("NumberRow/Value").Get<Text>()->GetText(), "2");
    Tap(At("SwitchRow/Flip"));
    EXPECT_TRUE(fast);
    Tap(At("CloseTab"));
    RunFrames(1);
    EXPECT_FALSE(DebugPanel::IsOpen());
}

TEST_F(DebugPanelTest, TheLogWindowFiltersByTopic) {
    Log::Filtered("Network", "AzureRequest: GetTitleData");
    Log::Filtered("Pubnub", "Subscribed to chat");
    Log::Error("Something broke");
    DebugPanel::Open();
    RunFrames(2);
    Tap(At("LogTab"));
    // Runs a frame first so that the list can take up the last tap. Only the live cells are read,
    // not the whole log.
    const auto shown = [&] {
        RunFrames(1);
        std::vector<std::string> lines;
        for (CellView* cell : Panel("Lines").Get<RecyclingList>()->ActiveCellViews())
            lines.push_back(cell->Object().GetInChildren<Text>()->GetText());
        return lines;
    };
    const std::vector<std::string> everything = shown();
    // At least three rather than exactly three, since the engine may have logged lines of its own.
    ASSERT_GE(everything.size(), 3u);
    EXPECT_EQ(everything.back(), "Something broke") << "the newest line shows at the bottom";
    Tap(At("Filter"));
    EXPECT_EQ(shown(), std::vector<std::string>{"[Network] AzureRequest: GetTitleData"});
    Tap(At("Filter"));
    EXPECT_EQ(shown(), std::vector<std::string>{"[Pubnub] Subscribed to chat"});
    Tap(At("Errors"));
    const std::vector<std::string> errors = shown();
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back(), "Something broke");
}

TEST_F(DebugPanelTest, AsksForTheEntryCodeWhenOneIsSet) {
    DebugPanel::SetEntryCode("4321");
    DebugPanel::Open(true);
    RunFrames(2);
    EXPECT_FALSE(Panel("Options").IsActive());
    // Typed without tapping the field, so the field has to take input as soon as the panel opens.
    // The second try taps it first.
    Input::Get().Type("1111");
    Input::Get().PressKey(Key::Enter);
    RunFrames(2);
    EXPECT_FALSE(Panel("Options").IsActive());
    Tap(At("Code/Field"));
    Input::Get().Type("4321");
    Input::Get().PressKey(Key::Enter);
    RunFrames(2);
    EXPECT_TRUE(Panel("Options").IsActive());
}

} // namespace
} // namespace Vorlan::Testing
