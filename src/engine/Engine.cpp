#include "engine/Engine.h"

#include "engine/audio/AudioSystem.h"
#include "engine/content/Assets.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Ease.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/Pool.h"
#include "engine/scene/World.h"
#include "engine/ui/UISystem.h"

namespace Vorlan {

/// Every system, constructed in the order that they depend on one another and destroyed in
/// reverse. None of them needs a display or GL to be constructed.
struct Engine::Systems {
    explicit Systems(const EngineOptions& options)
        : assets(options.contentDirectories),
          preferences(options.dataDirectory + "/preferences.db"), audio(options.sound) {}

    Assets assets;
    Preferences preferences;
    Input input;
    World world;
    Pool pool;
    PhysicsWorld physics;
    Renderer renderer;
    UISystem ui;
    AudioSystem audio;
};

Engine::Engine(EngineOptions options) : _options(std::move(options)) {
    // Each engine starts from the same state, so that a run can be replayed.
    FrameClock::Reset();
    SetElasticPeriod(0);
    _systems = std::make_unique<Systems>(_options);
}

Engine::~Engine() {
    // Scenes go first, while every system that their components use still exists.
    _systems->world.Clear();
    _systems.reset();
    FrameClock::Reset();
}

void Engine::RunFrame(Drawing drawing) {
    Systems& systems = *_systems;
    World& world = systems.world;
    FrameClock::BeginFrame();
    systems.input.BeginFrame();
    systems.ui.HandleInput();
    for (int due = FrameClock::StepsDue(); due > 0; --due) {
        FrameClock::TakeStep();
        world.RunStepHooks();
        systems.physics.Step();
        world.Routines().RunPhase(Wait::Phase::PhysicsStep);
    }
    systems.physics.Interpolate();
    OnPollServices.Raise();
    world.RunStarts();
    world.RunFrameHooks();
    world.Routines().RunPhase(Wait::Phase::Frame);
    world.Tweens().Update();
    systems.renderer.Update();
    world.RunLateHooks();
    systems.ui.Update();
    systems.audio.Update();
    if (drawing == Drawing::Draw)
        Draw();
    world.Routines().RunPhase(Wait::Phase::EndOfFrame);
    world.RunDestruction();
}

void Engine::Draw() {
    _systems->renderer.Draw([this] { _systems->ui.DrawWorldCanvases(); });
    _systems->ui.DrawScreenCanvases();
}

void Engine::SetPaused(bool paused) {
    if (_paused == paused)
        return;
    _paused = paused;
    _systems->audio.SetPaused(paused);
    _systems->world.SetPaused(paused);
}

} // namespace Vorlan
