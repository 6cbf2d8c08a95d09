#include "engine/platform/Input.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace Vorlan {
namespace {

using Phase = Touch::Phase;

/// Each frame's touches as text, such as "1:Began@(10,20)" or "2:Ended!", so that a whole
/// sequence reads at a glance.
std::string Describe(const std::vector<Touch>& touches) {
    std::string text;
    for (const Touch& touch : touches) {
        static const char* const phases[] = {"Began", "Held", "Ended"};
        text += fmt::format("{}{}:{}@({},{})", text.empty() ? "" : " ", touch.id,
                            phases[int(touch.phase)], touch.position.x, touch.position.y);
        if (touch.cancelled)
            text += "!";
    }
    return text;
}

class InputTest : public testing::Test {
protected:
    std::string Frame() {
        _input.BeginFrame();
        return Describe(Input::Touches());
    }

    Input _input;
};

TEST_F(InputTest, EachTouchBeginsInOneFrameAndEndsInALaterOne) {
    // A tap that came and went between two frames still shows as down for one frame.
    _input.Press(1, {10, 20});
    _input.Release(1, {12, 20});
    EXPECT_EQ(Frame(), "1:Began@(10,20)");
    EXPECT_TRUE(Input::IsPointerHeld());
    EXPECT_EQ(Frame(), "1:Ended@(12,20)");
    EXPECT_TRUE(Input::WasPointerReleased());
    EXPECT_FALSE(Input::IsPointerHeld());
    EXPECT_EQ(Frame(), "");
    EXPECT_FALSE(Input::WasPointerReleased());
    EXPECT_EQ(Input::PointerPosition(), Vector2(12, 20)) << "where the touch last was";

    // Lifted and pressed again at once: the new touch lands after the old one has ended.
    _input.Press(1, {0, 0});
    EXPECT_EQ(Frame(), "1:Began@(0,0)");
    _input.Release(1, {1, 1});
    _input.Press(1, {5, 5});
    _input.Move(1, {6, 6});
    EXPECT_EQ(Frame(), "1:Ended@(1,1)");
    EXPECT_EQ(Frame(), "1:Began@(6,6)");
}

TEST_F(InputTest, MovesWithinAFrameAddUpToOneDelta) {
    _input.Press(1, {0, 0});
    _input.Press(2, {100, 100});
    Frame();
    _input.Move(1, {3, 0});
    _input.Move(1, {5, 4});
    EXPECT_EQ(Frame(), "1:Held@(5,4) 2:Held@(100,100)");
    EXPECT_EQ(Input::Touches()[0].delta, Vector2(5, 4));
    EXPECT_EQ(Input::Touches()[1].delta, Vector2());
    EXPECT_EQ(Input::PointerPosition(), Vector2(5, 4));
    Frame();
    EXPECT_EQ(Input::Touches()[0].delta, Vector2()) << "a delta lasts one frame";

    // Events of a touch that does not exist are dropped, not kept for ever.
    _input.Move(7, {1, 1});
    _input.Release(8, {1, 1});
    EXPECT_EQ(Frame(), "1:Held@(5,4) 2:Held@(100,100)");
}

TEST_F(InputTest, CancelledTouchesEndWithoutAClick) {
    _input.Press(1, {0, 0});
    Frame();
    _input.Move(1, {4, 0});
    _input.Press(2, {9, 9}); // Pressed in the same frame as the pause.
    _input.CancelTouches();
    EXPECT_EQ(Frame(), "1:Ended@(4,0)! 2:Began@(9,9)");
    EXPECT_FALSE(Input::WasPointerReleased());
    EXPECT_EQ(Frame(), "2:Ended@(9,9)!");
    EXPECT_FALSE(Input::WasPointerReleased());
    EXPECT_EQ(Frame(), "");
}

TEST_F(InputTest, KeysTextAndTheWheelLastOneFrame) {
    _input.PressKey(Key::Enter);
    _input.Type("Brö");
    _input.Type("tchen");
    _input.TurnWheel(1, {50, 60});
    _input.TurnWheel(2, {50, 60});
    Frame();
    EXPECT_TRUE(Input::WasPressed(Key::Enter));
    EXPECT_FALSE(Input::WasPressed(Key::Escape));
    EXPECT_EQ(Input::TypedText(), "Brötchen");
    EXPECT_EQ(Input::Scroll(), 3);
    EXPECT_EQ(Input::PointerPosition(), Vector2(50, 60));
    Frame();
    EXPECT_FALSE(Input::WasPressed(Key::Enter));
    EXPECT_EQ(Input::TypedText(), "");
    EXPECT_EQ(Input::Scroll(), 0);
}

} // namespace
} // namespace Vorlan
