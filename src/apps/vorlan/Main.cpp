// The game on a desktop: one portrait window, the real content, and the platform's data folder.
// It takes no command line and reads no setting of its own from the environment.

#include "engine/Engine.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/platform/Input.h"
#include "engine/platform/Launch.h"
#include "engine/platform/WindowDisplay.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

namespace {

using namespace Vorlan;
using Clock = std::chrono::steady_clock;

/// Logic at a fixed 60 frames a second; a slow machine runs up to four per drawing and lets the
/// rest go, so the game slows down rather than spiralling.
constexpr int MostFramesPerDrawing = 4;

void Run(WindowDisplay& display, Engine& engine) {
    Clock::time_point last = Clock::now();
    double behind = 0; // Seconds of game time owed to the wall clock.
    for (;;) {
        const WindowDisplay::Events events = display.Poll(Input::Get());
        if (events.paused) {
            engine.SetPaused(*events.paused);
            last = Clock::now();
            behind = 0;
        }
        if (events.quit || Launch::StopRequested())
            return;
        if (engine.IsPaused()) {
            // Away from the screen, as on a phone: nothing runs until the window comes back.
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            continue;
        }
        const Clock::time_point now = Clock::now();
        behind += std::chrono::duration<double>(now - last).count();
        last = now;
        const int due = std::min(MostFramesPerDrawing, int(behind / Time::Delta));
        if (due == 0) {
            std::this_thread::sleep_for(std::chrono::duration<double>(Time::Delta - behind));
            continue;
        }
        for (int frame = 1; frame <= due; ++frame)
            engine.RunFrame(frame == due ? Engine::Drawing::Draw : Engine::Drawing::Skip);
        behind = std::min<double>(behind - due * Time::Delta, Time::Delta);
        display.Present();
    }
}

} // namespace

int main() {
    Launch::TuneHeap();
    Launch::CatchStopSignals();
    std::unique_ptr<WindowDisplay> display;
    try {
        display = std::make_unique<WindowDisplay>();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vorlan: %s\n", error.what());
        return 1;
    }
    try {
        Engine engine(EngineOptions{.contentDirectories = {Files::ContentDirectory()},
                                    .dataDirectory = Launch::DataDirectory(),
                                    .sound = true});
        Launch::LoadFirstScene();
        Run(*display, engine);
        // Closing the window, or SIGINT or SIGTERM, is the phone putting the app away for good:
        // the game saves as it pauses.
        engine.SetPaused(true);
    } catch (const std::exception& error) {
        Log::Error("vorlan: {}", error.what());
        return 1;
    }
    return 0;
}
