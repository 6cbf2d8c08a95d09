/*
 * Plays the game in place of a person: it sets up a repeatable world, turns each script command
 * into touches, keys and waiting, and fails with a reason when the game does not respond as
 * expected. Commands pass through Run, and nearly all of them advance the game through Frame,
 * which moves the virtual clock, the engine and the frame counts together. Waiting commands poll a
 * condition between frames through RunUntil. Pausing, the network state and the captured log are
 * shared by the commands, and the random monkey checks the log and two time limits after each of
 * its actions.
 */
#include "Runner.h"

#include "ObjectNames.h"

#include "engine/Engine.h"
#include "engine/base/DateTime.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/platform/HiddenDisplay.h"
#include "engine/platform/Input.h"
#include "engine/platform/Launch.h"
#include "engine/platform/WindowDisplay.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/core/Service.h"
#include "game/store/player/PlayerController.h"
#include "game/ui/UIService.h"
#include "services/http/Network.h"

#include <fmt/core.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <thread>

namespace Vorlan::Playtest {
namespace {

/// Every run starts at the same moment, so that dates in the game replay too.
const DateTime Start = DateTime::FromUtc(2026, 5, 4, 9, 0, 0);
/// How long a command waits for what it needs to show up.
constexpr float AppearSeconds = 5;
// These limits are game time, counted in frames by RunUntil. Without a window or real-time pacing,
// 30 seconds may pass much faster on the wall clock.
constexpr float ExpectSeconds = 30;
constexpr float WalkSeconds = 45;
/// Close enough to an object to have walked to it, in metres along the floor.
constexpr float WalkedNear = 1.5f;
/// Longer than any request waits for its answer, with the network cut or not.
constexpr float SpinnerBound = 60;
/// A screen that locks the player in place is closed by a monkey's touches well within this.
constexpr float LockBound = 120;

// The caller of Run catches the Failure and adds the script's line to it, so messages here give
// only the reason.
[[noreturn]] void Fail(std::string why) { throw Failure(std::move(why)); }

std::string Describe(Vector2 point) { return fmt::format("({:.0f}, {:.0f})", point.x, point.y); }

Rect Screen() { return {{0, 0}, Display::Size()}; }

/// Rounded, so that a dump compares equal across runs and machines.
Json Rounded(float value) { return std::round(double(value) * 1000) / 1000; }

} // namespace

/// The data folder of a run that was given none, removed when the run ends.
struct TemporaryData {
    Files::TemporaryDirectory folder;
};

Runner::Runner(const Options& options) : _options(options), _monkeyRandom(options.seed) {
    // The game's random source and the monkey's start from the same seed but are separate, so the
    // monkey's choices do not shift the game's draws.
    Random::Seed(options.seed);
    // Set before the engine exists, so that start-up already sees the fixed date.
    Clock::SetVirtual(Start);
    Launch::SetTestLevels(options.testLevels);
    // Capturing starts before the engine and the first scene, so that errors while loading are
    // found by CaughtException and Dump.
    _log = std::make_unique<Log::Capture>();
    std::string data = options.dataDirectory;
    // Only a folder made here is temporary. One named by the options outlives the run, with
    // whatever the game stored in it.
    if (data.empty()) {
        _temporaryData = std::make_unique<TemporaryData>();
        data = _temporaryData->folder.Path();
    }
    if (options.window)
        _display = std::make_unique<WindowDisplay>(options.size, "Vorlan Bakery playtest");
    else
        _display = std::make_unique<HiddenDisplay>(options.size);
    _engine =
        std::make_unique<Engine>(EngineOptions{.contentDirectories = {Files::ContentDirectory()},
                                               .dataDirectory = data,
                                               .sound = options.window});
    Launch::LoadFirstScene();
}

Runner::~Runner() {
    // The engine must go before the display that it draws on. The clock and the test levels are
    // global, so they are put back for whatever runs next in the process.
    _engine.reset();
    _display.reset();
    Clock::SetVirtual(std::nullopt);
    Launch::SetTestLevels(false);
}

// Pauses the engine as if the app were leaving, but runs no further frame. It may be called twice,
// or while paused, without pausing the engine again.
void Runner::Close() {
    if (_engine && !_paused)
        _engine->SetPaused(true);
    _paused = true;
}

void Runner::Frame() {
    if (Launch::StopRequested())
        Fail("stopped by a signal");
    const auto started = std::chrono::steady_clock::now();
    if (_options.window) {
        // The cast holds because the constructor makes a WindowDisplay exactly when this option is
        // set. Closing only sets a flag: this frame still finishes, and the loops that call Frame
        // stop on it.
        const WindowDisplay::Events events =
            static_cast<WindowDisplay&>(*_display).Poll(Input::Get());
        if (events.quit)
            _closed = true;
    }
    // The clock moves whether or not the game runs: time passes while the app is away.
    const auto microseconds = [](int64_t frame) {
        return frame * 1'000'000 / Time::FramesPerSecond;
    };
    // A frame is rarely a whole number of microseconds, so each step is the difference of two
    // rounded-down totals. At 60 frames a second the steps are 16666, 16667 and 16667, which add
    // up to exactly 50000, and no error builds up over a long run.
    Clock::Advance(TimeSpan{microseconds(_frames + 1) - microseconds(_frames)});
    ++_frames;
    if (!_paused) {
        // Counts only frames that the game ran, unlike _frames. The monkey's limits and the
        // seconds in a dump rest on it.
        ++_playedFrames;
        _engine->RunFrame(_options.window ? Engine::Drawing::Draw : Engine::Drawing::Skip);
    }
    if (_options.window)
        static_cast<WindowDisplay&>(*_display).Present();
    // The sleep is measured from the start of the frame, so the work done counts towards it, and a
    // frame that took too long is followed by no sleep.
    if (_options.window || _options.realTime)
        std::this_thread::sleep_until(started + std::chrono::duration<double>(Time::Delta));
}

void Runner::RunFrames(int count) {
    for (int i = 0; i < count && !_closed; ++i)
        Frame();
}

// Tests before each frame, so a condition that already holds costs no time. At 60 frames a second,
// 5 seconds allow 300 frames and 301 tests. It also gives false when the window closes, so callers
// look at _closed before they call it a failure.
template <class Condition> bool Runner::RunUntil(float seconds, Condition done) {
    for (int frame = 0; !_closed; ++frame) {
        if (done())
            return true;
        if (frame >= int(seconds * Time::FramesPerSecond))
            return false;
        Frame();
    }
    return false;
}

// The numbers are read by position without a check here, so the command must already carry as many
// as its name needs.
void Runner::Run(const Command& command) {
    const std::string& name = command.name;
    const std::vector<float>& n = command.numbers;
    const std::string text = command.arguments.empty() ? "" : command.arguments[0];
    if (name == "wait")
        Wait(n[0]);
    else if (name == "walk")
        Walk(text);
    else if (name == "walk-to")
        WalkTo({n[0], n[1]}, n.size() > 2 ? n[2] : WalkedNear);
    else if (name == "tap")
        Tap(text);
    else if (name == "drag")
        Drag({n[0], n[1]}, {n[2], n[3]}, n[4]);
    else if (name == "type")
        TypeIntoField(text);
    else if (name == "pause" || name == "resume")
        SetPaused(name == "pause");
    else if (name == "network")
        SetNetwork(text == "on");
    else if (name == "skip-hours")
        SkipHours(n[0]);
    else if (name == "expect-text")
        ExpectText(text);
    else if (name == "expect-log")
        ExpectLog(text);
    else if (name == "monkey")
        Monkey(n[0]);
    else if (name == "screenshot")
        Screenshot(text);
    else if (name == "dump")
        Dump(text);
    else
        Fail("no such command");
}

// Rounds to the nearest frame: at 60 frames a second, 0.01 s is 0.6 of a frame and waits one.
void Runner::Wait(float seconds) { RunFrames(int(std::lround(seconds * Time::FramesPerSecond))); }

void Runner::Walk(const std::string& line) {
    // A number after the name asks to come nearer than the usual metre and a half, as a player
    // does to stand on a station's spot.
    std::string name = line;
    float near = WalkedNear;
    if (const size_t space = line.find_last_of(' '); space != std::string::npos) {
        char* end = nullptr;
        const float metres = std::strtof(line.c_str() + space + 1, &end);
        // The whole last word must be a positive number. "Oven 0.5" walks to "Oven" until it is
        // within half a metre, while in "Oven 2nd" the number stops early and the full line stays
        // the name.
        if (end && *end == 0 && end != line.c_str() + space + 1 && metres > 0) {
            near = metres;
            name = line.substr(0, line.find_last_not_of(' ', space) + 1);
        }
    }
    std::string why;
    Ref<SceneObject> target;
    // The object may appear late, so it is looked up again each frame, and `why` keeps the reason
    // of the last try.
    if (!RunUntil(AppearSeconds, [&] { return (target = FindObject(name, why)) != nullptr; }))
        Fail(why);
    Steer(
        [&] {
            // Steer asks for the position every frame, so a moving target is followed. The
            // reference turns null if the object is destroyed on the way.
            if (!target)
                Fail("the object was destroyed");
            return target->Position();
        },
        near);
}

void Runner::WalkTo(Vector2 point, float near) {
    // The script's second number is the world's z, and arrival is judged on x and z alone, so the
    // height of 0 does not matter for it.
    Steer([point] { return Vector3(point.x, 0, point.y); }, near);
}

// Walks by holding one touch as a joystick and turning it towards the target each frame until the
// player is nearer than `near`.
void Runner::Steer(const std::function<Vector3()>& target, float near) {
    Ref<SceneObject> player;
    for (SceneObject* object : Scenes::AllObjects())
        if (object->IsActive() && object->Tag() == "Player")
            player = object;
    if (!player)
        Fail("no active object is tagged \"Player\"");

    // The joystick appears where the thumb lands: low on the screen, clear of the UI.
    const Vector2 size = Display::Size();
    // The first spot without UI wins. On a screen of 540 by 960 the first try is (270, 240).
    std::optional<Vector2> origin;
    for (const Vector2 share : {Vector2(0.5f, 0.25f), Vector2(0.5f, 0.4f), Vector2(0.3f, 0.3f),
                                Vector2(0.7f, 0.3f), Vector2(0.5f, 0.55f)})
        if (!origin && !UISystem::Get().HitTest(size * share))
            origin = size * share;
    if (!origin)
        Fail("the UI covers every place the joystick could go");
    // The thumb is held a tenth of the screen's width from where it landed, 54 pixels on a width
    // of 540, so only its direction changes.
    const float reach = 0.1f * size.x;
    const int id = _nextTouch++;
    Vector2 thumb = *origin;
    // The press gets a frame of its own, so that the game sees where the thumb landed before it
    // moves.
    Input::Get().Press(id, thumb);
    Frame();

    float distance = 0;
    const bool reached = RunUntil(WalkSeconds, [&] {
        if (!player)
            Fail("the player was destroyed on the way");
        const Vector3 from = player->Position(), to = target();
        distance = Distance(Vector2(from.x, from.z), Vector2(to.x, to.z));
        if (distance < near)
            return true;
        const Ref<Camera> camera = Camera::Main();
        if (!camera)
            Fail("no main camera to steer by");
        // Both places are projected to the screen, so the direction fits whatever way the camera
        // faces, and it is worked out anew as camera and player move. A target straight to the
        // right on screen puts the thumb at the origin plus (54, 0) on that width.
        const Vector3 a = camera->WorldToScreenPoint(from), b = camera->WorldToScreenPoint(to);
        thumb = *origin + (b.XY() - a.XY()).Normalized() * reach;
        Input::Get().Move(id, thumb);
        return false;
    });
    // The touch is lifted on arrival, on running out of time and on closing alike, or the player
    // would walk on during the next command.
    Input::Get().Release(id, thumb);
    Frame();
    if (!reached && !_closed)
        Fail(fmt::format("did not get there within {:.0f} s: still {:.1f} m away", WalkSeconds,
                         distance));
}

// Gives the place where a finger would really reach the object, or nothing with `why` set. It
// changes nothing, so Tap can ask again every frame.
std::optional<Vector2> Runner::TapPoint(SceneObject& object, std::string& why) const {
    if (!object.IsActive()) {
        why = fmt::format("\"{}\" is inactive", object.Path());
        return std::nullopt;
    }
    Vector2 point;
    if (const Ref<RectTransform> rect = object.Get<RectTransform>()) {
        // Texts and buttons are where the UI shows them: faded out or clipped away is hidden.
        std::optional<Rect> shown;
        for (const UIControlInfo& control : UISystem::Get().VisibleControls())
            if (!shown && control.path == object.Path())
                shown = control.screenRect;
        if (!shown && (object.Get<Button>() || object.Get<Text>())) {
            why = fmt::format("\"{}\" is hidden: faded out, clipped away or off the screen",
                              object.Path());
            return std::nullopt;
        }
        // A UI object that is neither text nor button need not be among the visible controls, and
        // then its own rectangle serves.
        const Rect onScreen = shown.value_or(rect->ScreenRect());
        if (onScreen.Width() < 1 || onScreen.Height() < 1) {
            why = fmt::format("\"{}\" has no size on the screen", object.Path());
            return std::nullopt;
        }
        point = onScreen.Center();
    } else {
        const Ref<Camera> camera = Camera::Main();
        if (!camera) {
            why = "no main camera sees the world";
            return std::nullopt;
        }
        const Vector3 seen = camera->WorldToScreenPoint(object.Position());
        // A point behind the camera still projects to some place on the screen, so its depth has
        // to be tested first.
        if (seen.z <= 0) {
            why = fmt::format("\"{}\" is behind the camera", object.Path());
            return std::nullopt;
        }
        point = seen.XY();
    }
    if (!Screen().Contains(point)) {
        why = fmt::format("\"{}\" is off the screen, at {}", object.Path(), Describe(point));
        return std::nullopt;
    }
    // The touch must land on the object or something of its own, such as a world object's
    // marker, or on the control that a UI object is part of.
    SceneObject* hit = UISystem::Get().HitTest(point);
    // With no UI at the point, the touch goes to the world. Otherwise the control hit may be the
    // object, a child such as a button's label, or, for a UI object, a parent: tapping a label
    // inside a button is fine when the button takes the touch.
    const bool lands = !hit || hit == &object || hit->IsDescendantOf(object) ||
                       (object.Get<RectTransform>() && object.IsDescendantOf(*hit));
    if (!lands) {
        why = fmt::format("\"{}\" is covered at {} by \"{}\"", object.Path(), Describe(point),
                          hit->Path());
        return std::nullopt;
    }
    return point;
}

// Press and release each get a frame, so that the game sees the finger down before it is up.
void Runner::Touch(Vector2 at) {
    const int id = _nextTouch++;
    Input::Get().Press(id, at);
    Frame();
    Input::Get().Release(id, at);
    Frame();
}

void Runner::Tap(const std::string& name) {
    std::string why;
    std::optional<Vector2> point;
    const bool ready = RunUntil(AppearSeconds, [&] {
        // Finding the object and finding a free point are retried together, so the tap waits for a
        // screen to open or a cover to go away. The object is looked up afresh, since the UI may
        // have replaced it.
        SceneObject* object = FindObject(name, why);
        point = object ? TapPoint(*object, why) : std::nullopt;
        return point.has_value();
    });
    if (!ready) {
        if (_closed)
            return;
        Fail(why);
    }
    Touch(*point);
}

void Runner::Drag(Vector2 from, Vector2 to, float seconds) {
    const int id = _nextTouch++;
    // Even a drag of zero seconds moves once. The last step has a share of 1, so it ends exactly
    // at `to`; half a second at 60 frames a second makes 30 moves between the press and the
    // release.
    const int frames = std::max(1, int(std::lround(seconds * Time::FramesPerSecond)));
    Input::Get().Press(id, from);
    Frame();
    for (int frame = 1; frame <= frames; ++frame) {
        Input::Get().Move(id, Lerp(from, to, float(frame) / float(frames)));
        Frame();
    }
    Input::Get().Release(id, to);
    Frame();
}

void Runner::TypeIntoField(const std::string& text) {
    // Checked here and not in Type, because the monkey may also type with nothing selected.
    if (!UISystem::Get().SelectedField())
        Fail("no field is selected to type into: tap one first");
    Type(text);
}

void Runner::Type(const std::string& text) {
    Input::Get().Type(text);
    Frame();
}

void Runner::SetPaused(bool paused) {
    if (paused == _paused)
        return;
    if (paused) {
        // As the phone does: fingers on the glass are cancelled, then the app goes away.
        Input::Get().CancelTouches();
        // Runs while the game is still active, so that it handles the cancelled touches before it
        // is paused.
        Frame();
        _engine->SetPaused(true);
        _paused = true;
    } else {
        // Cleared before the frame below, which would otherwise move only the clock and not the
        // engine.
        _paused = false;
        _engine->SetPaused(false);
        Frame();
    }
}

void Runner::SetNetwork(bool on) {
    _networkCut = !on;
    Network::SetCut(_networkCut);
    Frame();
}

void Runner::SkipHours(float hours) {
    // Only the clock jumps: no frames are played for the skipped hours, so a running game meets
    // them all in its next frame.
    Clock::Advance(TimeSpan::Hours(hours));
    Frame();
}

void Runner::ExpectText(const std::string& text) {
    const auto shown = [&] {
        for (const UIControlInfo& control : UISystem::Get().VisibleControls())
            if (Strings::Contains(control.text, text))
                return true;
        return false;
    };
    if (RunUntil(ExpectSeconds, shown) || _closed)
        return;
    // The failure lists up to twelve visible texts, shortened, so that a wrong screen can be
    // recognised from the message.
    std::vector<std::string> texts;
    for (const UIControlInfo& control : UISystem::Get().VisibleControls())
        if (!control.text.empty() && texts.size() < 12)
            texts.push_back("\"" + Strings::Ellipsize(control.text, 40) + "\"");
    Fail(fmt::format("not on the screen within {:.0f} s; it shows {}", ExpectSeconds,
                     texts.empty() ? "no text" : Strings::Join(texts, ", ")));
}

void Runner::ExpectLog(const std::string& text) {
    if (RunUntil(ExpectSeconds, [&] { return _log->Contains(text); }) || _closed)
        return;
    Fail(fmt::format("not logged within {:.0f} s", ExpectSeconds));
}

// Each round draws one number that picks the action: while running, 50% taps, 20% drags, 4%
// typing, 2% keys, 2% pausing, 3% switching the network, and 19% letting up to about 40 frames
// pass. While paused, the first half resumes the game instead of tapping.
void Runner::Monkey(float seconds) {
    // Its own random source, from the seed, so that the game's draws stay the game's.
    std::mt19937_64& random = _monkeyRandom;
    const auto chance = [&] { return std::uniform_real_distribution<float>(0, 1)(random); };
    const auto pick = [&](size_t count) {
        return std::uniform_int_distribution<size_t>(0, count - 1)(random);
    };
    const Vector2 size = Display::Size();
    const auto anywhere = [&] { return Vector2(chance() * size.x, chance() * size.y); };
    static const char* const words[] = {"Bäcker", "Ola", "x", "12345", "山田", "🍰", " ", "a b c"};
    static const Key keys[] = {Key::Space, Key::Enter, Key::Escape, Key::Backspace, Key::Delete,
                               Key::Left,  Key::Right, Key::Home,   Key::End,       Key::Paste};
    // The end is tested only between actions, so the last one may run past it.
    const int64_t end = _frames + int64_t(seconds * Time::FramesPerSecond);
    // Each monkey command times the spinner and the lock from its own start, not from what an
    // earlier one saw.
    _spinnerSince = _lockedSince = std::nullopt;
    while (_frames < end && !_closed) {
        const float roll = chance();
        if (_paused && roll < 0.5f) {
            SetPaused(false);
        } else if (roll < 0.5f) {
            Touch(anywhere());
        } else if (roll < 0.7f) {
            Drag(anywhere(), anywhere(), 0.1f + chance() * 0.6f);
        } else if (roll < 0.74f) {
            Type(words[pick(std::size(words))]);
        } else if (roll < 0.76f) {
            Input::Get().PressKey(keys[pick(std::size(keys))]);
            Frame();
        } else if (roll < 0.78f) {
            SetPaused(!_paused);
        } else if (roll < 0.81f) {
            // Passing the cut state as the wanted "on" state flips it: a cut network is restored
            // and a working one is cut.
            SetNetwork(_networkCut);
        } else {
            RunFrames(1 + int(chance() * 40));
        }
        WatchMonkey();
    }
    // Leave the game as a player would find it.
    SetPaused(false);
    if (_networkCut)
        SetNetwork(true);
    WatchMonkey();
}

std::optional<std::string> Runner::CaughtException(size_t from, size_t* lines) const {
    const std::vector<Log::Line> logged = _log->Lines();
    // The count comes from the same copy of the log that is searched, so a caller that continues
    // from it misses no line logged in the meantime.
    if (lines)
        *lines = logged.size();
    for (size_t i = from; i < logged.size(); ++i)
        if (logged[i].level == Log::Level::Error && logged[i].filter == Log::ExceptionFilter)
            return logged[i].text;
    return std::nullopt;
}

void Runner::WatchMonkey() {
    // The search starts at the old mark, and the mark then moves to the end, so each line is
    // examined once across the monkey's checks.
    if (const std::optional<std::string> caught = CaughtException(_linesWatched, &_linesWatched))
        Fail("the game caught an exception: " + *caught);
    // Time away from the screen does not count: the bounds are in played frames.
    const auto held = [this](bool holds, std::optional<int64_t>& since, float bound,
                             const char* what) {
        // The first check that finds the state starts the count, and one that does not clears it.
        // At 60 frames a second a bound of 60 s is 3600 played frames. A state that ends and
        // returns within one action counts as unbroken.
        if (!holds) {
            since.reset();
            return;
        }
        if (!since)
            since = _playedFrames;
        if (float(_playedFrames - *since) > bound * Time::FramesPerSecond)
            Fail(fmt::format("{} has held for more than {:.0f} s", what, bound));
    };
    const Ref<UIService> ui = Service<UIService>::Get();
    const Ref<PlayerController> player = Service<PlayerController>::Get();
    // A service that does not exist counts as not holding, which also clears its timer.
    held(ui && ui->IsSpinnerShowing(), _spinnerSince, SpinnerBound, "the spinner");
    held(player && player->MovementLocked(), _lockedSince, LockBound, "the movement lock");
}

void Runner::Screenshot(const std::string& file) {
    try {
        // The exception is turned into a Failure, so that the message names the script's line.
        _display->RequireGraphics();
    } catch (const std::exception& error) {
        Fail(error.what());
    }
    // Frames without a window skip drawing, so the picture is drawn here. No logic frame runs, so
    // taking it does not advance the game.
    _engine->Draw();
    const std::vector<uint8_t> pixels = Renderer::Get().ReadPixels();
    const Vector2 size = Display::Size();
    if (pixels.empty() || !WritePng(file, int(size.x), int(size.y), pixels))
        Fail(fmt::format("cannot write {}", file));
}

void Runner::Dump(const std::string& file) {
    Json texts = Json::Array(), buttons = Json::Array(), objects = Json::Array();
    for (const UIControlInfo& control : UISystem::Get().VisibleControls())
        (control.isButton ? buttons : texts)
            .Append({{"path", control.path}, {"text", control.text}});
    for (const SceneObject* object : Scenes::AllObjects()) {
        // Objects under a RectTransform are skipped, as the visible part of the UI is already
        // listed through its controls.
        if (!object->IsActive() || object->GetInParents<RectTransform>())
            continue;
        const Vector3 at = object->Position();
        objects.Append({{"path", object->Path()},
                        {"position", Json::Array({Rounded(at.x), Rounded(at.y), Rounded(at.z)})}});
    }
    Json errors = Json::Array();
    for (const std::string& error : _log->Errors())
        errors.Append(error);
    // The game time that the run has played, as a player's own clock would tell it.
    const Json dump = {{"seconds", Rounded(float(_playedFrames) / float(Time::FramesPerSecond))},
                       {"texts", texts},
                       {"buttons", buttons},
                       {"objects", objects},
                       {"errors", errors}};
    if (!Files::Write(file, dump.DumpIndented() + "\n"))
        Fail(fmt::format("cannot write {}", file));
}

} // namespace Vorlan::Playtest
