#pragma once

#include "engine/base/Fields.h"
#include "engine/base/Math.h"

#include <map>
#include <string>
#include <vector>

namespace Vorlan {

struct AssetFile;
struct AssetKind;

/// Keyframes of one node: each key is `[time, [x, y, z]]`. Positions are offsets from the node's
/// rest position, rotations are Euler degrees turned after its rest rotation, and scales multiply
/// its rest scale, so that one clip fits models of different proportions.
struct ClipTrack {
    struct Key {
        float time = 0;
        Vector3 value;
    };
    std::vector<Key> position, rotation, scale;

    void Describe(Fields& fields);
};

/// A file of content/clips/: keyframed named nodes, such as a walk or a wave.
///
///     {"length": 0.6, "loop": true, "smooth": true,
///      "tracks": {"LegL": {"rotation": [[0, [30, 0, 0]], [0.3, [-30, 0, 0]], [0.6, [30, 0, 0]]]}}}
class Clip {
public:
    static const AssetKind Kind;

    float length = 1; ///< Seconds.
    bool loop = true;
    /// Eases through the keys (Catmull-Rom) instead of straight lines between them.
    bool smooth = true;
    std::map<std::string, ClipTrack> tracks;

    void Describe(Fields& fields);
    /// Validates keys after reading: in order of time, within the length.
    void Load(const AssetFile& file);

    /// The three values of one track at `time`, which has been wrapped or clamped already.
    /// Each is the rest value (zero offset, no turn, unit scale) where the track has no keys.
    struct Sample {
        Vector3 offset;
        Quaternion turn;
        Vector3 scale = Vector3::One;
    };
    Sample Evaluate(const ClipTrack& track, float time) const;

    const std::string& Name() const { return _name; }

private:
    std::string _name;
};

} // namespace Vorlan
