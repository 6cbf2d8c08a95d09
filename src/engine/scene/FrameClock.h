#pragma once

#include <cstdint>

/// Moves game time forward. Only the engine's frame loop and tests' fixtures call these.
namespace Vorlan::FrameClock {

void Reset();
void BeginFrame();
/// The physics steps that have fallen due by now and not yet been taken.
int StepsDue();
void TakeStep();

} // namespace Vorlan::FrameClock
