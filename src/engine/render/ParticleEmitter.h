#pragma once

#include "engine/content/Assets.h"
#include "engine/render/Effect.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

#include <span>

namespace Vorlan {

/// One live particle. Game code may move particles after the renderer's update, in its late hook.
struct Particle {
    Vector3 position; ///< World space, or the emitter's space when the effect is not worldSpace.
    Vector3 velocity;
    Quaternion rotation;
    Vector3 spinAxis = Vector3::Up;
    float spin = 0; ///< Degrees a second.
    float size = 0.1f;
    float age = 0;
    float lifetime = 1;
    Color color = Color::White;
};

/// Plays an effect at its object: bursts and streams of small lit shapes.
class ParticleEmitter : public Component, public Renderer::Ticked {
public:
    void Describe(Fields& fields) override;

    Asset<Effect> effect;
    bool playOnEnable = false;
    /// Multiplies the effect's colours.
    Color tint = Color::White;

    /// Starts the effect's cycle from the beginning.
    void Play();
    /// Ends emission; live particles finish their lives.
    void Stop();
    /// Stops and removes every particle.
    void Clear();
    /// Emits `count` particles now, whatever the effect's schedule.
    void Emit(int count);
    bool IsEmitting() const { return _emitting; }
    /// Emitting, or particles still alive.
    bool IsAlive() const { return _emitting || !_particles.empty(); }
    std::span<Particle> Particles() { return _particles; }

    static const std::vector<ParticleEmitter*>& AllEnabled();

    void Tick(float deltaTime) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Spawn();
    /// Emits the effect's particles a metre for how far the object moved since the last tick.
    void EmitByDistance(const Effect& effect, float share);

    std::vector<Particle> _particles;
    bool _emitting = false;
    float _time = 0;
    float _owed = 0; ///< Fractional particles of the rate, carried to the next tick.
    float _owedByDistance = 0;
    Vector3 _lastPosition;
    bool _placed = false; ///< `_lastPosition` holds where the object was at the last tick.
    size_t _nextBurst = 0;
    uint64_t _random = 0x9e3779b97f4a7c15ull;
};

} // namespace Vorlan
