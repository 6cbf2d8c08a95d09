/*
 * Builds most easing curves from a few in-curves: the out-curve is 1 - f(1 - t), and InOut joins
 * two half-size copies. Bounce starts from its out-curve instead. Evaluate does not clamp `t`, and
 * the elastic period is shared by all elastic curves until it is set again.
 */
#include "engine/scene/Ease.h"

#include "engine/base/Math.h"

#include <cmath>

namespace Vorlan {
namespace {

// How far the back curves overshoot: with this value InBack dips to about -0.1 near t = 0.42.
constexpr float Back = 1.70158f;
// InOut halves the height of each half, so the overshoot must be larger to still reach about 0.1.
constexpr float BackInOut = Back * 1.525f;

// Four parabolas that touch 1 where they meet. `n` is `d` squared, so the first lands at t = 1 /
// d; later ones dip by 0.25, 0.0625 and 0.015625. At t = 0.5 the second gives 0.765625.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d)
        return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

/// Mirrors an in-curve into the second half of an in-out curve.
template <class In> float InOut(float t, In in) {
    // With a square in-curve, 0.75 gives 1 - 0.25 / 2 = 0.875.
    return t < 0.5f ? in(t * 2) / 2 : 1 - in((1 - t) * 2) / 2;
}

float InPower(float t, int power) { return std::pow(t, float(power)); }
float OutPower(float t, int power) { return 1 - std::pow(1 - t, float(power)); }

// The power alone would give about 0.001 at 0, a small jump at the start.
float InExpo(float t) { return t <= 0 ? 0 : std::pow(2.f, 10 * t - 10); }
float InCirc(float t) { return 1 - std::sqrt(std::max(0.f, 1 - t * t)); }
float InBack(float t) { return (Back + 1) * t * t * t - Back * t * t; }

constexpr float StandardElasticPeriod = 0.3f;
float elasticPeriod = StandardElasticPeriod;

float InElastic(float t) {
    // Makes both ends exact, whatever the period.
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    const float p = elasticPeriod;
    return -std::pow(2.f, 10 * t - 10) * std::sin((t - 1 - p / 4) * (2 * Pi / p));
}

} // namespace

float ElasticPeriod() { return elasticPeriod; }
void SetElasticPeriod(float period) {
    // The period is a divisor in InElastic, so tiny, zero and negative values fall back to the
    // standard one.
    elasticPeriod = period > 0.01f ? period : StandardElasticPeriod;
}

float Evaluate(Ease ease, float t) {
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * Pi / 2);
    case Ease::OutSine: return std::sin(t * Pi / 2);
    case Ease::InOutSine: return -(std::cos(Pi * t) - 1) / 2;
    case Ease::InQuad: return InPower(t, 2);
    case Ease::OutQuad: return OutPower(t, 2);
    case Ease::InOutQuad: return InOut(t, [](float x) { return InPower(x, 2); });
    case Ease::InCubic: return InPower(t, 3);
    case Ease::OutCubic: return OutPower(t, 3);
    case Ease::InOutCubic: return InOut(t, [](float x) { return InPower(x, 3); });
    case Ease::InQuart: return InPower(t, 4);
    case Ease::OutQuart: return OutPower(t, 4);
    case Ease::InOutQuart: return InOut(t, [](float x) { return InPower(x, 4); });
    case Ease::InExpo: return InExpo(t);
    case Ease::OutExpo: return 1 - InExpo(1 - t);
    case Ease::InOutExpo: return InOut(t, InExpo);
    case Ease::InCirc: return InCirc(t);
    case Ease::OutCirc: return 1 - InCirc(1 - t);
    case Ease::InOutCirc: return InOut(t, InCirc);
    case Ease::InBack: return InBack(t);
    case Ease::OutBack: return 1 - InBack(1 - t);
    case Ease::InOutBack:
        return InOut(t, [](float x) { return (BackInOut + 1) * x * x * x - BackInOut * x * x; });
    case Ease::InElastic: return InElastic(t);
    case Ease::OutElastic: return 1 - InElastic(1 - t);
    case Ease::InOutElastic: return InOut(t, InElastic);
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return InOut(t, [](float x) { return 1 - OutBounce(1 - x); });
    }
    return t;
}

} // namespace Vorlan
