/*
 * Feeds made-up desktop events to a window and checks what they become for the game: touches in
 * Input, and pause or quit signals in the result of Poll. Events wait in SDL's queue until Poll
 * passes them to the Input, and BeginFrame then makes them visible as the frame's touches, so the
 * tests keep to that order.
 */
#include "engine/platform/WindowDisplay.h"

#include "engine/platform/Input.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace Vorlan {
namespace {

/// A real SDL window on the off-screen driver, fed with the events that a desktop would send.
class WindowDisplayTest : public testing::Test {
protected:
    // SDL reads this variable when its video starts, so it must be set before the first display is
    // made.
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }

    void Send(SDL_Event event) {
        event.common.timestamp = SDL_GetTicks();
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    }

    static SDL_Event Window(Uint8 what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        return event;
    }

    static SDL_Event Button(Uint32 type, int x, int y) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        return event;
    }
};

TEST_F(WindowDisplayTest, MouseAndFingersBecomeTouchesFromTheBottomLeft) {
    WindowDisplay display({540, 960});
    Input input;
    ASSERT_EQ(Display::Size(), Vector2(540, 960));

    Send(Button(SDL_MOUSEBUTTONDOWN, 10, 100));
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    // The release further down reuses this event, so it carries the same id and ends this very
    // touch.
    finger.tfinger.fingerId = 77;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    Send(finger);
    SDL_Event right = Button(SDL_MOUSEBUTTONDOWN, 5, 5);
    right.button.button = SDL_BUTTON_RIGHT; // Only the left button touches.
    Send(right);
    display.Poll(input);
    input.BeginFrame();
    ASSERT_EQ(Input::Touches().size(), 2u);
    // SDL counts y downwards from the top: 960 - 100 = 860. Fingers come as fractions of the
    // window: 0.5 * 540 = 270 and 960 - 0.25 * 960 = 720.
    EXPECT_EQ(Input::Touches()[0].position, Vector2(10, 860));
    EXPECT_EQ(Input::Touches()[1].position, Vector2(270, 720));

    Send(Button(SDL_MOUSEBUTTONUP, 12, 100));
    finger.type = SDL_FINGERUP;
    Send(finger);
    display.Poll(input);
    input.BeginFrame();
    // Ended touches stay listed for the frame in which they end.
    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_EQ(Input::Touches()[0].phase, Touch::Phase::Ended);
    EXPECT_EQ(Input::Touches()[1].phase, Touch::Phase::Ended);
    EXPECT_TRUE(Input::WasPointerReleased());
}

TEST_F(WindowDisplayTest, LosingTheScreenPausesAndCancelsTouches) {
    WindowDisplay display;
    Input input;
    Send(Button(SDL_MOUSEBUTTONDOWN, 10, 10));
    // The paused value is optional: empty means no change since the last Poll, so this is not the
    // same as comparing it with false, as is done after the restore.
    EXPECT_FALSE(display.Poll(input).paused);
    input.BeginFrame();

    Send(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_EQ(display.Poll(input).paused, true);
    input.BeginFrame();
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_TRUE(Input::Touches()[0].cancelled);

    // Minimised and then focused again: still away until it is restored.
    Send(Window(SDL_WINDOWEVENT_MINIMIZED));
    Send(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_FALSE(display.Poll(input).paused) << "no change: still paused";
    Send(Window(SDL_WINDOWEVENT_RESTORED));
    EXPECT_EQ(display.Poll(input).paused, false);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Send(quit);
    EXPECT_TRUE(display.Poll(input).quit);
}

} // namespace
} // namespace Vorlan
