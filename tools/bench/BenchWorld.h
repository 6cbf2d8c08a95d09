#pragma once

#include "engine/base/Files.h"
#include "engine/base/Math.h"

#include <memory>
#include <string>

namespace Vorlan {
class Buildable;
class Engine;
class HiddenDisplay;
} // namespace Vorlan

namespace Vorlan::Bench {

/// The phone-sized screen of every case: 540 by 960, as on a small phone.
constexpr Vector2 ScreenSize{540, 960};

/// The game as a benchmark case finds it: one hidden display for the whole run, and an engine
/// with the real content, made afresh when a case needs a different world than the last one.
class BenchWorld {
public:
    enum class Kind {
        /// A camera over one lit floor quad that fills the screen: the cheapest frame there is.
        Floor,
        /// The shipped bakery with every station built, the workers asked for hired, the store
        /// open with customers coming, and the camera on its busiest spot.
        FullStore,
        /// The shipped game as a new player finds it once it has begun: nothing built yet.
        NewStore,
    };

    /// The world of that kind and crew, kept from the last case when it is the same.
    static BenchWorld& Require(Kind kind, int workers = 20);
    /// Ends the current world, so that a case can start the game from nothing.
    static void Release();
    static HiddenDisplay& Display();

    ~BenchWorld();

    /// One logic frame; drawn and finished on the GPU when `draw` holds.
    void Frame(bool draw);
    /// Sets the quality level of drawing, 0..3.
    void SetQuality(int level);
    /// Draws a frame and writes it as a PNG, so that the set-up can be looked at.
    bool Picture(const std::string& file);
    /// Triangles in the cameras' views at the last drawing.
    int TrianglesInView() const;

    /// Builds the station as the player would, by paying for it or by watching its ad.
    static void Build(Buildable& station);

    /// Starts the shipped game on a fresh data folder and runs it until the game has begun.
    /// False when it has not begun within a minute of game time.
    static bool ColdStart();

private:
    BenchWorld(Kind kind, int workers);
    void StartGame();
    void StartStore(int workers);
    void StartFloor();
    void StandOnBusiestSpot();

    Kind _kind;
    int _workers;
    Files::TemporaryDirectory _content, _data;
    std::unique_ptr<Engine> _engine;
};

} // namespace Vorlan::Bench
