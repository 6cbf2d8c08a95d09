/*
 * Sets up the scenes that benchmarks measure: a bare floor, a new game, or a store with everything
 * built and a crew at work. Require hands out one shared world and builds a new one only when the
 * kind or the number of workers changes. A world starts its engine, loads its scene and runs
 * frames until things have settled, so that this work is done before a caller measures anything.
 * Frame then runs single frames, drawn or not, and TrianglesInView and Picture tell what was
 * drawn. ColdStart stands apart and starts a whole game on an engine of its own.
 */
#include "BenchWorld.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/platform/HiddenDisplay.h"
#include "engine/platform/Launch.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/boot/LoadingController.h"
#include "game/core/Service.h"
#include "game/store/Store.h"
#include "game/store/agents/WorkerAI.h"
#include "game/store/buildables/Buildable.h"
#include "game/store/buildables/StandSpot.h"
#include "game/store/characters/Character.h"
#include "game/store/config/AIConfig.h"
#include "game/store/player/PlayerController.h"
#include "game/world/GameController.h"
#include "game/world/camera/CameraController.h"
#include "shared/StoreData.h"

#include <epoxy/gl.h>
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace Vorlan::Bench {
namespace {

// Empty until the first Require, after Release, and when the making of a world has thrown.
std::unique_ptr<BenchWorld> current;

/// A camera two metres over a floor much wider than its view, lit by a sun with no shadow.
constexpr std::string_view FloorScene = R"({"objects": [
    {"name": "Camera", "tag": "MainCamera", "position": [0, 2, 0], "rotation": [90, 0, 0],
     "Camera": {"clearFlags": "SolidColor", "backgroundColor": "#000000", "fieldOfView": 60,
                "farClipPlane": 20}},
    {"name": "Sun", "rotation": [50, 30, 0], "Light": {"intensity": 1, "shadowStrength": 0}},
    {"name": "Air", "RenderSettings": {"fog": false, "ambientIntensity": 0.4}},
    {"name": "Floor", "MeshRenderer": {"model": "bench/Floor"}}
]})";

/// A flat box: of its faces the camera sees only the top, one quad.
constexpr std::string_view FloorModel =
    R"({"parts": [{"size": [40, 0.02, 40], "position": [0, -0.01, 0], "color": "#f0e0c8"}]})";

/// Every generic worker in turn, as many as asked for.
ClientServerShared::WorkerManagerData Crew(int count) {
    const std::vector<std::string> presets = {
        "a7f3c2d1-0b4e-4f6a-9c8d-112233445501", "a7f3c2d1-0b4e-4f6a-9c8d-112233445502",
        "a7f3c2d1-0b4e-4f6a-9c8d-112233445503", "a7f3c2d1-0b4e-4f6a-9c8d-112233445504",
        "a7f3c2d1-0b4e-4f6a-9c8d-112233445505", "a7f3c2d1-0b4e-4f6a-9c8d-112233445506",
        "a7f3c2d1-0b4e-4f6a-9c8d-112233445507", "a7f3c2d1-0b4e-4f6a-9c8d-112233445508"};
    ClientServerShared::WorkerManagerData crew;
    // The presets repeat after eight workers and the places after sixteen: worker 16 has the first
    // preset again and stands at z = -8, where worker 0 is.
    for (int i = 0; i < count; ++i) {
        ClientServerShared::WorkerAIData worker;
        worker.ConfigID = presets[size_t(i) % presets.size()];
        // Along the east aisle, where they would walk in from the hiring desk.
        worker.Position = {4.6f, 0.5f, -8.f + float(i % 16)};
        worker.IsHired = true;
        crew.AllWorkersData.push_back(worker);
    }
    return crew;
}

void RunFrames(int count) {
    for (int i = 0; i < count; ++i)
        Engine::Get().RunFrame();
}

// The limit counts frames and not real time: 60 seconds are 60 times FramesPerSecond frames,
// however long they take to run.
bool RunUntilBegun(float seconds) {
    for (int frame = 0; frame < seconds * Time::FramesPerSecond; ++frame) {
        Engine::Get().RunFrame();
        // Looked up anew after each frame, since neither may exist until loading has got that far.
        // One that is missing counts as not begun.
        const Ref<GameController> game = Service<GameController>::Get();
        const Ref<LoadingController> loading = Service<LoadingController>::Get();
        if (game && game->IsGameInProgress() && loading && !loading->IsLoading())
            return true;
    }
    return false;
}

std::unique_ptr<Engine> MakeEngine(std::vector<std::string> content, const std::string& data) {
    // The game's own content comes last in the list, after the folders a caller gives.
    content.push_back(Files::ContentDirectory());
    return std::make_unique<Engine>(
        EngineOptions{.contentDirectories = std::move(content), .dataDirectory = data});
}

} // namespace

// The display is made on the first call and stays until the process ends, so worlds that follow
// each other share it.
HiddenDisplay& BenchWorld::Display() {
    static HiddenDisplay display(ScreenSize);
    display.RequireGraphics();
    return display;
}

// The reference holds only until a call with another kind or count, or until Release. The count is
// compared for every kind, so a floor asked for with another number of workers is built anew.
BenchWorld& BenchWorld::Require(Kind kind, int workers) {
    if (!current || current->_kind != kind || current->_workers != workers) {
        // The old world must be gone before the new one is made. The next line alone would
        // construct the new one first, and two engines would exist at once.
        current.reset();
        current.reset(new BenchWorld(kind, workers));
    }
    return *current;
}

void BenchWorld::Release() { current.reset(); }

BenchWorld::BenchWorld(Kind kind, int workers) : _kind(kind), _workers(workers) {
    // Comes before the engine is made in each of the branches below.
    Display();
    if (kind == Kind::Floor)
        StartFloor();
    else if (kind == Kind::NewStore)
        StartGame();
    else
        StartStore(workers);
}

// Ends the engine before the members are destroyed, so that the folders it was given are still
// there while it shuts down.
BenchWorld::~BenchWorld() { _engine.reset(); }

void BenchWorld::StartFloor() {
    // The scene and its model have to be on disk before the engine that loads them starts.
    Files::Write(_content.Path() + "/scenes/BenchFloor.json", std::string(FloorScene));
    Files::Write(_content.Path() + "/models/bench/Floor.json", std::string(FloorModel));
    _engine = MakeEngine({_content.Path()}, _data.Path());
    const SceneOperation load = Scenes::Load("BenchFloor");
    // Gives loading 60 frames at most. The loop ends the same way on success and on timeout, so
    // the search for the scene below decides which it was.
    for (int frame = 0; frame < 60 && !load.IsDone(); ++frame)
        Engine::Get().RunFrame();
    if (!Scenes::Find("BenchFloor"))
        throw std::runtime_error("the floor scene did not load");
    SetQuality(Renderer::Low);
    Frame(true);
}

// The store kind starts from here as well, so a failure to begin throws for both.
void BenchWorld::StartGame() {
    _engine = MakeEngine({}, _data.Path());
    Launch::LoadFirstScene();
    if (!RunUntilBegun(60))
        throw std::runtime_error("the game did not begin within a minute");
    if (!Service<Store>::Get())
        throw std::runtime_error("the game began with no store");
}

// A station that an ad unlocks is built directly; another gets exactly the cash it still lacks.
void BenchWorld::Build(Buildable& station) {
    if (station.UnlockWithRewardedAd())
        station.Build();
    else
        station.GiveCashToBuildable(station.CashRemaining());
}

void BenchWorld::StartStore(int workers) {
    StartGame();
    // StartGame has thrown if there is no store, so this one exists.
    const Ref<Store> store = Service<Store>::Get();
    // Everything built, as a player who has played for weeks has it, the stations an ad
    // unlocks among them.
    for (SceneObject* object : Scenes::AllObjects())
        if (const Ref<Buildable> station = object->Get<Buildable>();
            station && !station->IsBuilt()) {
            // Whether a station is built is asked when its turn comes, so one that got built in
            // the meantime is passed over.
            Build(*station);
            RunFrames(2);
        }
    RunFrames(60);
    // Only now, with the stations standing, does the crew come in.
    store->WorkerManager()->Load(Crew(workers));
    // A minute for the crew to spread out, the lines to fill and the customers to come in.
    RunFrames(60 * Time::FramesPerSecond);
    // Set before the search for the busiest spot, so that triangles are counted at the quality the
    // world is left with.
    SetQuality(Renderer::Medium);
    StandOnBusiestSpot();
}

// Tries the places of a grid, counts the triangles drawn from each and leaves the player at the
// one with the most.
void BenchWorld::StandOnBusiestSpot() {
    const Ref<PlayerController> player = Service<PlayerController>::Get();
    const Ref<MainCameraController> camera = Service<MainCameraController>::Get();
    if (!player || !player->Character() || !camera)
        throw std::runtime_error("the game began with no player or no camera");
    Character& character = *player->Character();
    const Quaternion facing = character.Object().Rotation();
    // Standing still on a station's spot opens its screen, which would hide the store.
    std::vector<Vector3> spots;
    for (SceneObject* object : Scenes::AllObjects())
        if (object->IsActive() && object->Get<StandSpot>())
            spots.push_back(object->Position());
    // Measured on the floor alone, without height. A place exactly two metres from a spot still
    // counts as clear.
    const auto clearOfSpots = [&](Vector3 at) {
        return std::ranges::none_of(spots, [&](Vector3 spot) {
            return Distance(Vector2(spot.x, spot.z), Vector2(at.x, at.z)) < 2;
        });
    };
    // Over the aisles of the bakery, for a moment each, too short to open anything: the camera
    // follows the player, and jumps there.
    Vector3 busiest = character.Object().Position();
    // Below any real count, so the first clear place is taken even if nothing is in view. With no
    // clear place at all the player stays where it was.
    int most = -1;
    // Nine steps across and thirteen along make 117 places. Steps of 1.5 are exact in a float, so
    // both ends of each range are reached.
    for (float x = -6; x <= 6; x += 1.5f)
        for (float z = -9; z <= 9; z += 1.5f) {
            const Vector3 at{x, 0.5f, z};
            if (!clearOfSpots(at))
                continue;
            // The order matters: the player moves, the camera jumps after it, and only a frame
            // drawn then gives the count for this place.
            character.Reset(at, facing);
            camera->Snap();
            Frame(true);
            // On a tie the place tried first stays.
            if (TrianglesInView() > most) {
                most = TrianglesInView();
                busiest = at;
            }
            RunFrames(1);
        }
    // The search ended at the last place tried, so the player goes back to the best one, and 120
    // frames let things settle there.
    character.Reset(busiest, facing);
    camera->Snap();
    RunFrames(120);
    Frame(true);
}

void BenchWorld::Frame(bool draw) {
    _engine->RunFrame(draw ? Engine::Drawing::Draw : Engine::Drawing::Skip);
    // Waits until the graphics driver has finished the frame, so that a caller's timing includes
    // the drawing and not just the sending of commands.
    if (draw)
        glFinish();
}

bool BenchWorld::Picture(const std::string& file) {
    // Draws a new frame first, so the picture shows the world as it is now even if the last frames
    // were skipped.
    Frame(true);
    return WritePng(file, int(ScreenSize.x), int(ScreenSize.y), Renderer::Get().ReadPixels());
}

void BenchWorld::SetQuality(int level) { Renderer::Get().SetQuality(level); }

// Counts what has been drawn, so a caller draws a frame before asking.
int BenchWorld::TrianglesInView() const { return Renderer::Get().Stats().triangles; }

bool BenchWorld::ColdStart() {
    // A fresh folder, so the game finds no earlier save. It is declared before the engine and so
    // is removed after the engine has ended.
    Files::TemporaryDirectory data;
    std::unique_ptr<Engine> engine = MakeEngine({}, data.Path());
    Launch::LoadFirstScene();
    // Reaches the engine through Engine::Get, so it relies on the one just made being the one that
    // returns.
    if (!RunUntilBegun(60))
        return false;
    // The begun game is the one on the screen.
    engine->RunFrame(Engine::Drawing::Draw);
    // The start counts as done only when its first picture is finished.
    glFinish();
    return true;
}

} // namespace Vorlan::Bench
