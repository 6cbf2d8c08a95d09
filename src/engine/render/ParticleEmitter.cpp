/*
 * Spawns an effect's particles on a schedule and moves them until they die. `Play` resets the
 * cycle and its seed; `Tick` then emits what bursts, rate and distance call for, and moves, ages
 * and removes the live particles, which goes on after `Stop`. New particles pass through `Spawn`,
 * which enforces the cap. Rates seldom give whole particles in a tick, so the fractions are
 * carried in `_owed` and `_owedByDistance`. Only `Play` turns `_emitting` on, so emission resumes
 * with a fresh cycle.
 */
#include "engine/render/ParticleEmitter.h"

#include "engine/render/EnabledList.h"

#include <algorithm>

namespace Vorlan {

VORLAN_COMPONENT(ParticleEmitter);

namespace {

/// Each play takes the next seed, so that the same run shows the same particles, without drawing
/// on the game's own random source.
uint64_t NextSeed() {
    static uint64_t plays = 0;
    // The factor is odd, so successive plays get different seeds and none is zero, a state that
    // `Next` could not leave.
    return 0x9e3779b97f4a7c15ull * ++plays;
}

float Next(uint64_t& state) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    // The top 24 bits fit a float exactly, so the result runs from 0 up to but not including 1.
    return float(state >> 40) / float(1ull << 24);
}

float Pick(uint64_t& state, const FloatRange& range) {
    return range.min + (range.max - range.min) * Next(state);
}

Vector3 RandomDirection(uint64_t& state) {
    // Equal steps in z cover equal areas of a sphere, so directions do not crowd at the poles.
    const float z = Next(state) * 2 - 1, angle = Next(state) * 2 * Pi;
    const float r = std::sqrt(std::max(0.f, 1 - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

} // namespace

void ParticleEmitter::Describe(Fields& fields) {
    fields("effect", effect);
    fields("playOnEnable", playOnEnable);
    fields("tint", tint);
}

const std::vector<ParticleEmitter*>& ParticleEmitter::AllEnabled() {
    return EnabledList<ParticleEmitter>();
}

void ParticleEmitter::OnEnable() {
    JoinEnabled(this);
    if (playOnEnable)
        Play();
}

void ParticleEmitter::OnDisable() {
    LeaveEnabled(this);
    Clear();
}

void ParticleEmitter::Play() {
    _emitting = effect != nullptr;
    _time = 0;
    _owed = 0;
    _owedByDistance = 0;
    // The first tick after this only notes the position, so movement from before the play raises
    // nothing.
    _placed = false;
    _nextBurst = 0;
    _random = NextSeed();
}

void ParticleEmitter::Stop() { _emitting = false; }

void ParticleEmitter::Clear() {
    _emitting = false;
    _particles.clear();
}

void ParticleEmitter::Emit(int count) {
    if (!effect)
        return;
    for (int i = 0; i < count; ++i)
        Spawn();
}

void ParticleEmitter::Spawn() {
    const Effect& e = *effect;
    // At the cap a particle is dropped, not put off: `Tick` has already taken it off what is owed.
    if (int(_particles.size()) >= e.maxParticles)
        return;
    Particle particle;
    Vector3 start, direction = Vector3::Up;
    if (e.shape == "sphere") {
        direction = RandomDirection(_random);
        start = direction * (e.radius * Next(_random));
    } else if (e.shape == "box") {
        start =
            Vector3(Next(_random) - 0.5f, Next(_random) - 0.5f, Next(_random) - 0.5f) * e.boxSize;
    } else if (e.shape == "cone") {
        // Uniform over the cap of the cone round +y.
        const float cosine = 1 - Next(_random) * (1 - std::cos(Radians(e.angle)));
        const float sine = std::sqrt(std::max(0.f, 1 - cosine * cosine));
        const float turn = Next(_random) * 2 * Pi;
        direction = {sine * std::cos(turn), cosine, sine * std::sin(turn)};
        start = Vector3(direction.x, 0, direction.z) * e.radius;
    }
    const float speed = Pick(_random, e.speed);
    if (e.worldSpace) {
        const SceneObject& object = Object();
        particle.position = object.TransformPoint(start);
        particle.velocity = object.Rotation() * direction * speed;
    } else {
        particle.position = start;
        particle.velocity = direction * speed;
    }
    particle.rotation =
        Quaternion::Euler({Next(_random) * 360, Next(_random) * 360, Next(_random) * 360});
    particle.spinAxis = RandomDirection(_random);
    particle.spin = Pick(_random, e.spin);
    particle.size = Pick(_random, e.size);
    particle.lifetime = std::max(Pick(_random, e.lifetime), 0.01f);
    const Color base =
        e.colors.empty()
            ? Color::White
            : e.colors[size_t(Next(_random) * float(e.colors.size())) % e.colors.size()];
    particle.color = base * tint;
    _particles.push_back(particle);
}

void ParticleEmitter::EmitByDistance(const Effect& e, float share) {
    if (e.ratePerMetre <= 0)
        return;
    // A jump this far in one tick is a placement, not a run, and raises no dust along the way.
    constexpr float Teleport = 2;
    const Vector3 here = Object().Position();
    const float moved = _placed ? Distance(here, _lastPosition) : 0;
    // Recorded before the check below, so that after a jump the next tick measures from the
    // landing point.
    _lastPosition = here;
    _placed = true;
    if (moved >= Teleport)
        return;
    // At 3 a metre and a share of 1, moving 0.5 m owes 1.5: one is emitted and 0.5 carried.
    _owedByDistance += e.ratePerMetre * share * moved;
    const int count = int(_owedByDistance);
    _owedByDistance -= float(count);
    Emit(count);
}

void ParticleEmitter::Tick(float deltaTime) {
    if (!effect) {
        _particles.clear();
        return;
    }
    const Effect& e = *effect;
    if (_emitting) {
        const float share = Renderer::Exists() ? Renderer::Get().Settings().particles : 1;
        const float before = _time;
        _time += deltaTime;
        // Stops at the first burst that is not yet due, so bursts must be listed in order of time.
        // However small the share, a burst emits at least one.
        while (_nextBurst < e.bursts.size() && e.bursts[_nextBurst].time <= _time) {
            const int count =
                std::max(1, int(std::lround(float(e.bursts[_nextBurst].count) * share)));
            Emit(count);
            ++_nextBurst;
        }
        if (e.rate > 0) {
            // Both times are clipped to the duration: a tick from 0.9 to 1.2 in a cycle of 1
            // second counts 0.1.
            _owed += e.rate * share * (std::min(_time, e.duration) - std::min(before, e.duration));
            const int count = int(_owed);
            _owed -= float(count);
            Emit(count);
        }
        EmitByDistance(e, share);
        if (_time >= e.duration) {
            if (e.loop) {
                _time -= e.duration;
                _nextBurst = 0;
            } else {
                _emitting = false;
            }
        }
    }
    const Vector3 fall = Vector3::Up * (-9.81f * e.gravity * deltaTime);
    // Without the floor at 0, strong drag over a long tick would reverse the motion: drag 5 over
    // 0.25 s gives -0.25.
    const float keep = std::max(0.f, 1 - e.drag * deltaTime);
    for (Particle& particle : _particles) {
        particle.age += deltaTime;
        particle.velocity = (particle.velocity + fall) * keep;
        particle.position += particle.velocity * deltaTime;
        if (particle.spin != 0)
            particle.rotation =
                Quaternion::AngleAxis(particle.spin * deltaTime, particle.spinAxis) *
                particle.rotation;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
}

} // namespace Vorlan
