/*
 * Carries an object along a spline by turning metres a second into a change of `percent`, then
 * posing the object from the sample there. `SetSpline` and `SetPercent` pose at once, while
 * `Update` does so each frame if there is a speed to move with.
 */
#include "engine/navigation/SplineFollower.h"

namespace Vorlan {

VORLAN_COMPONENT(SplineFollower);

void SplineFollower::Describe(Fields& fields) {
    fields("spline", spline);
    fields("percent", percent);
    fields("speed", speed);
    fields("atEnd", atEnd);
    fields("faceForward", faceForward);
    fields("offset", offset);
}

void SplineFollower::SetSpline(Ref<Spline> newSpline, float at) {
    spline = newSpline;
    SetPercent(at);
}

void SplineFollower::SetPercent(float newPercent) {
    percent = newPercent;
    Apply();
}

void SplineFollower::Apply() {
    if (!spline)
        return;
    const SplineSample sample = spline->Sample(percent);
    const Vector3 position = sample.position + sample.right * offset.x + sample.up * offset.y +
                             sample.forward * offset.z;
    if (faceForward)
        Object().SetPose(position, Quaternion::LookRotation(sample.forward, sample.up));
    else
        Object().SetPosition(position);
}

void SplineFollower::Update() {
    if (!spline || speed == 0)
        return;
    const float length = spline->Length();
    if (length <= 0)
        return;
    // At 2 m/s on a length of 10, a frame of 0.1 s adds 0.02.
    percent += speed * Time::Delta / length;
    switch (atEnd) {
    case End::Stop: percent = Clamp01(percent); break;
    case End::Loop: percent = Repeat(percent, 1); break;
    case End::PingPong:
        if (percent > 1 || percent < 0) {
            // Folds the overshoot back, so 1.03 becomes 0.97 with the speed reversed. One fold is
            // enough while a frame covers no more than the whole length.
            percent = percent > 1 ? 2 - percent : -percent;
            speed = -speed;
        }
        break;
    }
    Apply();
}

} // namespace Vorlan
