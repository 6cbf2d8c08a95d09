#pragma once

#include "engine/base/Current.h"
#include "engine/base/Math.h"

#include <memory>

namespace Vorlan {

class Collider;
class Rigidbody;
class Joint;

/// Simulates bodies, and reports triggers and contacts. Triggers tell both sides, at the
/// collider's object and at its body's, on every step that they overlap, whatever kinds of bodies
/// the two are; only two static colliders never meet.
class PhysicsWorld : public Current<PhysicsWorld> {
public:
    /// Reads content/engine/physics.json when the content is there.
    PhysicsWorld();
    ~PhysicsWorld();

    /// Runs one step of `Time::PhysicsStep`, after the step hooks: takes up the objects that the
    /// game moved, simulates, poses the objects of the bodies, then reports triggers and contacts.
    void Step();
    /// Poses interpolated objects for this frame, after the steps that were due.
    void Interpolate();

    /// Steps since the world began, for code that must not act twice in one step.
    int64_t StepCount() const { return _steps; }

    /// The engine's own state, which the physics code shares.
    struct State;
    State& GetState() { return *_state; }

private:
    friend class Collider;
    friend class Rigidbody;
    friend class Joint;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Add(Joint& joint);
    void Remove(Joint& joint);
    /// The collider, or those below the body, may belong to another body now.
    void MarkHierarchyChanged(Collider& collider);
    void MarkHierarchyChanged(Rigidbody& body);

    std::unique_ptr<State> _state;
    int64_t _steps = 0;
};

} // namespace Vorlan
