#pragma once

namespace Vorlan {

/// The curve that a tween follows from its start to its end.
enum class Ease {
    Linear,
    // clang-format off
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    // clang-format on
};

/// Maps 0 to 0 and 1 to 1; the back and elastic curves leave that range on the way.
float Evaluate(Ease ease, float t);

/// How long one wobble of the elastic curves lasts, as a fraction of the tween: 0.3 unless a
/// screen changes it for a slower swing, and puts it back when it is done.
float ElasticPeriod();
void SetElasticPeriod(float period);

} // namespace Vorlan
