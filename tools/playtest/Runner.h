#pragma once

#include "Script.h"

#include "engine/base/Math.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>

namespace Vorlan {
class Display;
class Engine;
class SceneObject;
namespace Log {
class Capture;
}
} // namespace Vorlan

namespace Vorlan::Playtest {

struct Options {
    std::string dataDirectory; ///< Empty for a fresh temporary one.
    uint64_t seed = 1;
    Vector2 size{540, 960};
    bool testLevels = false;
    /// Shows the run in a real window at the game's own pace, drawing every frame.
    bool window = false;
    /// Runs at the game's own pace without a window, so that a run can wait for another
    /// process, such as a second player on the same backend.
    bool realTime = false;
};

/// A command that did not do what the script said. Its message says why.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The real game with the real content, on a virtual clock and a seeded random source, driven
/// by touches as a player would drive it. Nothing here reaches past the touches into the game;
/// the monkey's watch only reads it.
class Runner {
public:
    explicit Runner(const Options& options);
    ~Runner();

    /// Throws `Failure`.
    void Run(const Command& command);
    /// Ends the run as closing the window does: the game pauses, and so saves.
    void Close();
    /// The first exception that the game caught to keep its frame going since `from` lines of
    /// the run's log, and how many lines there are now. A sound game catches none.
    std::optional<std::string> CaughtException(size_t from, size_t* lines = nullptr) const;
    /// Whether the player closed the window of a run being watched.
    bool WasClosed() const { return _closed; }

private:
    void Frame();
    void RunFrames(int count);
    /// Runs frames until `done` holds, for at most `seconds` of game time.
    template <class Condition> bool RunUntil(float seconds, Condition done);

    void Wait(float seconds);
    void Walk(const std::string& line);
    /// Walks to a point on the floor, given as x and z.
    void WalkTo(Vector2 point, float near);
    /// Steers with the joystick toward where `target` says until the player is within `near`.
    void Steer(const std::function<Vector3()>& target, float near);
    void Tap(const std::string& name);
    void Drag(Vector2 from, Vector2 to, float seconds);
    void TypeIntoField(const std::string& text);
    /// Types whether or not a field listens, as a monkey does.
    void Type(const std::string& text);
    void SetPaused(bool paused);
    void SetNetwork(bool on);
    void SkipHours(float hours);
    void ExpectText(const std::string& text);
    void ExpectLog(const std::string& text);
    void Monkey(float seconds);
    /// Fails when the monkey finds the game broken: an exception caught to keep the frame going,
    /// or a spinner or a movement lock that has lasted beyond its bound.
    void WatchMonkey();
    void Screenshot(const std::string& file);
    void Dump(const std::string& file);

    /// Where a tap on the object lands, or why it cannot.
    std::optional<Vector2> TapPoint(SceneObject& object, std::string& why) const;
    void Touch(Vector2 at);

    Options _options;
    std::unique_ptr<struct TemporaryData> _temporaryData;
    std::unique_ptr<Log::Capture> _log;
    std::unique_ptr<Display> _display;
    std::unique_ptr<Engine> _engine;
    std::mt19937_64 _monkeyRandom;
    int64_t _frames = 0;
    int64_t _playedFrames = 0; ///< Those that ran, not paused.
    /// Since when the spinner or the movement lock has held without a break, in played frames.
    std::optional<int64_t> _spinnerSince, _lockedSince;
    size_t _linesWatched = 0;
    int _nextTouch = 100; ///< Apart from the ids a window gives the mouse and fingers.
    bool _paused = false, _networkCut = false, _closed = false;
};

} // namespace Vorlan::Playtest
