/*
 * Holds the settings of four UI effects and computes the motion of two: where a shine's band
 * stands since it was enabled, and how far a spinner has turned.
 */
#include "engine/ui/Effects.h"

namespace Vorlan {

VORLAN_COMPONENT(Mask);
VORLAN_COMPONENT(Greyscale);
VORLAN_COMPONENT(Shine);

void Mask::Describe(Fields& fields) { fields("showGraphic", _showGraphic); }

void Greyscale::Describe(Fields& fields) { fields("amount", _amount); }

void Shine::Describe(Fields& fields) {
    fields("color", _color);
    fields("width", _width);
    fields("sweepSeconds", _sweepSeconds);
    fields("pauseSeconds", _pauseSeconds);
    fields("angle", _angle);
}

void Shine::OnEnable() { _startTime = Time::Now(); }

float Shine::Phase() const {
    // With 0.7 s of sweep and 2.2 s of pause, 0.35 s gives 0.5 and 1 s gives -1. The minimum keeps
    // the cycle above zero.
    const float cycle = std::max(_sweepSeconds + _pauseSeconds, 0.01f);
    const float at = Repeat(Time::Since(_startTime), cycle);
    if (at > _sweepSeconds)
        return -1;
    // Runs a little past both edges so that the band enters and leaves whole.
    return Lerp(-_width, 1 + _width, at / std::max(_sweepSeconds, 0.01f));
}

} // namespace Vorlan

namespace Vorlan {

VORLAN_COMPONENT(Spinner);

void Spinner::Describe(Fields& fields) {
    fields("degreesPerSecond", _degreesPerSecond);
    fields("steps", _steps);
}

void Spinner::LateUpdate() {
    _angle = Repeat(_angle + _degreesPerSecond * Time::Delta, 360);
    const float step = _steps > 0 ? 360.f / float(_steps) : 0;
    // Twelve steps are 30 degrees each, so 75 shows as 60, while _angle keeps the remainder for
    // later frames.
    const float shown = step > 0 ? std::floor(_angle / step) * step : _angle;
    Object().SetLocalRotation(Quaternion::Euler({0, 0, shown}));
}

} // namespace Vorlan
