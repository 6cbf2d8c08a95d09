#pragma once

#include "engine/scene/Component.h"

namespace Vorlan {

class GameController;
class Rigidbody;

/// Puts a prop back where the level placed it, at rest, on every game reset.
class Resetter : public Component {
public:
    void Describe(Fields& fields) override;
    void OnReset();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<GameController> _gameController;
    Ref<Rigidbody> _rigidbody;
    Vector3 _initalPosition;
    Vector3 _initalRotation; ///< Euler degrees.
};

/// Kicks a spawned piece of debris away, upward or sideways but never down, each time it is
/// enabled.
class RandomForce : public Component {
protected:
    void OnEnable() override;
};

/// Shrinks a pooled object away after a while and hands it back to the pool.
class RePooler : public Component {
public:
    /// After `time` seconds the object shrinks to nothing in half a second and is deactivated.
    void RePool(float time);

protected:
    void OnCreate() override;
    /// A copy comes back from the pool shrunk to nothing: it gets its own scale back.
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine RePoolRoutine(float time);

    Vector3 _scale = Vector3::One;
};

} // namespace Vorlan
