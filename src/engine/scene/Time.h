#pragma once

#include <cstdint>

/// Game time. Logic runs at a fixed rate on any display, so a run can be replayed.
namespace Vorlan::Time {

inline constexpr int FramesPerSecond = 60;
/// Seconds in one logic frame.
inline constexpr float Delta = 1.f / FramesPerSecond;
/// Seconds in one physics step.
inline constexpr float PhysicsStep = 0.02f;

/// Logic frames since the engine started.
int64_t Frame();
/// Seconds since the engine started. Keep stamps as doubles: a float blurs within hours.
double Now();
inline float Since(double stamp) { return float(Now() - stamp); }
/// How far this frame lies past the last physics step, as a fraction of a step.
float StepFraction();

} // namespace Vorlan::Time
