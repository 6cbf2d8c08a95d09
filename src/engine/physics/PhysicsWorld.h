#pragma once

#include "engine/base/Current.h"

namespace Vorlan {

/// Simulates bodies, and reports triggers and contacts.
class PhysicsWorld : public Current<PhysicsWorld> {
public:
    /// Runs one step, after the step hooks.
    void Step() {}
    /// Poses interpolated objects for this frame, after the steps that were due.
    void Interpolate() {}
};

} // namespace Vorlan
