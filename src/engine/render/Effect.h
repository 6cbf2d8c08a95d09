#pragma once

#include "engine/base/Color.h"
#include "engine/base/Fields.h"

#include <vector>

namespace Vorlan {

struct AssetKind;

/// A range that each particle picks from at random; one number in content for both ends.
struct FloatRange {
    float min = 0, max = 0;

    void Read(const Json& json, const ReadContext& context);
    Json Write() const;
};

/// A particle effect of content/effects/: confetti, coin bursts, smoke, sparkles.
///
///     {"bursts": [{"time": 0, "count": 40}], "lifetime": [0.8, 1.4], "speed": [3, 6],
///      "shape": "cone", "angle": 30, "gravity": 1, "size": [0.06, 0.1], "particle": "confetti",
///      "colors": ["pink", "butter", "mint"]}
struct Effect {
    static const AssetKind Kind;

    struct Burst {
        float time = 0;
        int count = 10;
        void Describe(Fields& fields);
    };

    float duration = 1; ///< Seconds of one cycle of emission.
    bool loop = false;
    float rate = 0; ///< Particles a second, over the duration.
    /// Particles a metre that the emitter's object moves, while emitting: dust at a runner's
    /// feet, none while it stands.
    float ratePerMetre = 0;
    std::vector<Burst> bursts;
    int maxParticles = 200;

    FloatRange lifetime{1, 1};
    FloatRange speed{1, 2};
    /// Where particles start and which way they fly: "point", "sphere" (all ways), "cone"
    /// (about the object's +y, within `angle`), "box" (in `boxSize`, flying up).
    std::string shape = "cone";
    float angle = 25;
    float radius = 0;
    Vector3 boxSize = Vector3::One;
    float gravity = 0; ///< In units of 9.81 m/s², downwards.
    float drag = 0;    ///< Fraction of speed lost a second.
    FloatRange size{0.1f, 0.1f};
    /// Size over each particle's life: from `1` to `sizeEnd` times its size.
    float sizeEnd = 1;
    FloatRange spin{0, 0}; ///< Degrees a second.
    /// "cube", "quad" (a flat square, both sides lit), "confetti" (a thin fluttering strip),
    /// "coin", "sphere", "puff" (a sphere of few facets, for many small clouds) or "star".
    std::string particle = "cube";
    std::vector<Color> colors{Color::White};
    /// Fades alpha to 0 over the last part of each life.
    float fadeOut = 0.3f;
    /// Whether particles stay where they were emitted when the emitter moves.
    bool worldSpace = true;
    bool glow = false; ///< Unlit, for sparkles.

    void Describe(Fields& fields);
};

} // namespace Vorlan
