#pragma once

#include "engine/scene/Component.h"

namespace Vorlan {

class Joint;
class Rigidbody;

/// A pinata hanging on its rope: it shakes and takes a point of health at each hit, and bursts at
/// none left, letting go of the rope so that what is left of it falls free. Its effects are
/// objects whose particle emitters, and their children's, play together.
class PinataObject : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(float health);
    /// Wobbles the model, from its rest pose, whatever shake was under way.
    void Shake();
    /// One hit: the hit effect and sound, a point of health, and the burst at none left.
    void Hit();
    void Explode();

    /// Plays every emitter on `effect` and below it.
    static void PlayEffect(const Ref<SceneObject>& effect);
    static void StopEffect(const Ref<SceneObject>& effect);
    /// Emits `count` particles from every emitter on `effect` and below it.
    static void EmitEffect(const Ref<SceneObject>& effect, int count);

    const Ref<SceneObject>& PinataBody() const { return _pinataBody; }
    const Ref<SceneObject>& PinataModel() const { return _pinataModel; }
    const Ref<Rigidbody>& PinataRigidBody() const { return _pinataRigidBody; }
    const Ref<Rigidbody>& RopeAnchor() const { return _ropeAnchor; }
    const Ref<Joint>& PinataJoint() const { return _pinataJoint; }
    const Ref<SceneObject>& HitVFX() const { return _hitVFX; }
    const Ref<SceneObject>& ExplodeVFX() const { return _explodeVFX; }
    const Ref<SceneObject>& UpgradeVFX() const { return _upgradeVFX; }
    const Ref<SceneObject>& UpgradeRaysVFX() const { return _upgradeRaysVFX; }
    const Ref<SceneObject>& UpgradeExplodeVFX() const { return _upgradeExplodeVFX; }
    float Health() const { return _health; }
    bool Exploded() const { return _exploded; }

private:
    Ref<SceneObject> _pinataBody;
    Ref<SceneObject> _pinataModel;
    Ref<Rigidbody> _pinataRigidBody;
    Ref<Rigidbody> _ropeAnchor;
    Ref<Joint> _pinataJoint;
    Ref<SceneObject> _hitVFX;
    Ref<SceneObject> _explodeVFX;
    Ref<SceneObject> _upgradeVFX;
    Ref<SceneObject> _upgradeRaysVFX;
    Ref<SceneObject> _upgradeExplodeVFX;
    float _health = 1;
    bool _exploded = false;
};

} // namespace Vorlan
