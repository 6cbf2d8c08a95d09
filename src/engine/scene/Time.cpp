#include "engine/scene/Time.h"

#include "engine/scene/FrameClock.h"

namespace Vorlan {
namespace {

// Steps are counted in whole numbers, so that 60 frames and 50 steps a second never drift apart.
constexpr int64_t StepsPerSecond = 50;
static_assert(StepsPerSecond * Time::PhysicsStep > 0.999f &&
              StepsPerSecond * Time::PhysicsStep < 1.001f);

int64_t frames = 0;
int64_t steps = 0;

} // namespace

int64_t Time::Frame() { return frames; }
double Time::Now() { return double(frames) / FramesPerSecond; }

float Time::StepFraction() {
    const int64_t sinceStep = frames * StepsPerSecond - steps * FramesPerSecond;
    return float(sinceStep) / float(FramesPerSecond);
}

void FrameClock::Reset() { frames = steps = 0; }
void FrameClock::BeginFrame() { ++frames; }
int FrameClock::StepsDue() { return int(frames * StepsPerSecond / Time::FramesPerSecond - steps); }
void FrameClock::TakeStep() { ++steps; }

} // namespace Vorlan
