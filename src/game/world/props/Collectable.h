#pragma once

#include "engine/scene/Component.h"

namespace Vorlan {

class GameController;
class ParticleEmitter;
class Rigidbody;

/// A pickup that the player's character takes by running into its trigger. It is tagged
/// "Collectable" and comes back on every game reset.
class Collectable : public Component {
public:
    void Describe(Fields& fields) override;

    bool Collected() const { return _collected; }
    virtual void OnReset();
    virtual void Collect();

protected:
    /// Registers with the game's reset and tags the object.
    void OnStart() override;
    void OnDestroy() override;

    bool _collected = false;
    Ref<GameController> _gameController;
};

/// A spinning gem that shatters into glass fragments when it is collected: they fly outward and
/// along the runner's path, then fade away.
class CollectableGem : public Collectable {
public:
    void Describe(Fields& fields) override;

    void OnReset() override;
    void Collect() override;
    /// Remembers where each fragment sits in the gem, and gives them the gem's fade.
    void SetFragments();
    void ExplodeFragments();

protected:
    void OnStart() override;
    void Update() override;

private:
    void SetFragmentAlpha(float alpha);

    Ref<SceneObject> _model;
    Ref<ParticleEmitter> _collectedVFX;
    Ref<ParticleEmitter> _glowVFX;
    Ref<SceneObject> _glassFragments;
    std::vector<Ref<Rigidbody>> _fragments;
    std::vector<Vector3> _initalFragmentPositions;
};

} // namespace Vorlan
