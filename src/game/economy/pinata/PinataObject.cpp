/*
 * Holds one pinata's health and plays what happens to it: wobbles, hits and the burst. A hit
 * lowers the health and, when none is left, triggers the burst, which hides the model and frees
 * the body from its joint. The burst flag separates the hit that breaks the pinata from later
 * ones. The static effect helpers share one walk over an object's emitters and are also used by
 * the upgrade animation.
 */
#include "game/economy/pinata/PinataObject.h"

#include "engine/audio/AudioSystem.h"
#include "engine/base/Random.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Tween.h"

namespace Vorlan {

VORLAN_COMPONENT(PinataObject);

void PinataObject::Describe(Fields& fields) {
    fields("pinataBody", _pinataBody);
    fields("pinataModel", _pinataModel);
    fields("pinataRigidBody", _pinataRigidBody);
    fields("ropeAnchor", _ropeAnchor);
    fields("pinataJoint", _pinataJoint);
    fields("hitVFX", _hitVFX);
    fields("explodeVFX", _explodeVFX);
    fields("upgradeVFX", _upgradeVFX);
    fields("upgradeRaysVFX", _upgradeRaysVFX);
    fields("upgradeExplodeVFX", _upgradeExplodeVFX);
    fields("health", _health);
}

void PinataObject::Init(float health) {
    _health = health;
    _exploded = false;
}

void PinataObject::Shake() {
    if (!_pinataModel)
        return;
    // The pose is reset because a shake cut short would leave the model tilted or scaled, and the
    // next one would start from there.
    _pinataModel->SetLocalScale(1);
    _pinataModel->SetLocalRotation({});
    Tween::KillAll(*_pinataModel);
    Tween::ShakeRotation(*_pinataModel, Vector3::One * 15, 0.5f, 10, 90);
    Tween::ShakeScale(*_pinataModel, Vector3::One * 0.2f, 0.5f, 10, 90);
}

// Health is a float but drops by whole points: 2.5 goes to 1.5, 0.5 and -0.5, so the third hit
// bursts it. Later hits still play the effect and sound, but `_exploded` stops a second burst.
void PinataObject::Hit() {
    PlayEffect(_hitVFX);
    _health -= 1;
    if (_health <= 0 && !_exploded) {
        Explode();
        Audio::Play("PinataExplode");
    }
    Audio::Play("PinataHitVariation", Random::Range(0.9f, 1.1f));
}

void PinataObject::Explode() {
    _exploded = true;
    PlayEffect(_explodeVFX);
    if (_pinataModel)
        _pinataModel->SetActive(false);
    if (_pinataJoint)
        _pinataJoint->Destroy();
}

namespace {

// A null effect is skipped, so a pinata may leave out effects it does not use.
template <class Action> void ForEachEmitter(const Ref<SceneObject>& effect, Action action) {
    if (!effect)
        return;
    for (const Ref<ParticleEmitter>& emitter : effect->GetAllInChildren<ParticleEmitter>())
        if (emitter)
            action(*emitter);
}

} // namespace

void PinataObject::PlayEffect(const Ref<SceneObject>& effect) {
    ForEachEmitter(effect, [](ParticleEmitter& emitter) { emitter.Play(); });
}

void PinataObject::StopEffect(const Ref<SceneObject>& effect) {
    ForEachEmitter(effect, [](ParticleEmitter& emitter) { emitter.Stop(); });
}

void PinataObject::EmitEffect(const Ref<SceneObject>& effect, int count) {
    ForEachEmitter(effect, [count](ParticleEmitter& emitter) { emitter.Emit(count); });
}

} // namespace Vorlan
