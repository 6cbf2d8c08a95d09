/*
 * Reads keyframed clips from JSON, checks their keys and works out a track's pose at a given time.
 * `Load` throws on a bad length or on keys out of order, and sampling relies on that order.
 * `Evaluate` samples position, rotation and scale separately, so each may have its own keys or
 * none.
 */
#include "engine/animation/Clip.h"

#include "engine/content/Assets.h"

#include <algorithm>

namespace Vorlan {

VORLAN_ASSET(Clip, "clips", ".json");

template <> struct Codec<ClipTrack::Key> {
    static void Read(ClipTrack::Key& key, const Json& json, const ReadContext& context) {
        // The size is checked first, as both items are read by index.
        if (!json.IsArray() || json.Items().size() != 2)
            throw JsonError("a key is [time, [x, y, z]]");
        key.time = json.Items()[0].AsFloat();
        ReadJson(key.value, json.Items()[1], context);
    }
    static Json Write(const ClipTrack::Key& key) {
        return Json::Array({key.time, ToJson(key.value)});
    }
};

void ClipTrack::Describe(Fields& fields) {
    fields("position", position);
    fields("rotation", rotation);
    fields("scale", scale);
}

void Clip::Describe(Fields& fields) {
    fields("length", length);
    fields("loop", loop);
    fields("smooth", smooth);
    fields("tracks", tracks);
}

void Clip::Load(const AssetFile& file) {
    _name = file.name;
    ReadJson(*this, file.ParseJson(), Assets::Context());
    if (length <= 0)
        throw JsonError("a clip's length must be above 0");
    for (const auto& [node, track] : tracks)
        for (const std::vector<ClipTrack::Key>* keys :
             {&track.position, &track.rotation, &track.scale})
            for (size_t i = 0; i < keys->size(); ++i) {
                const float time = (*keys)[i].time;
                // Equal times are allowed, and a key may pass the length by 0.0001 to forgive
                // rounding.
                if (time < 0 || time > length + 1e-4f || (i > 0 && time < (*keys)[i - 1].time))
                    throw JsonError(node + ": keys must be in order of time, within the length");
            }
}

namespace {

/// Catmull-Rom through four values.
Vector3 Spline(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    // Gives p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the curve, which may overshoot the
    // keys in between.
    const float t2 = t * t, t3 = t2 * t;
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
            (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
           0.5f;
}

/// The value of one list of keys at `time`; `rest` where there are none.
Vector3 SampleKeys(const std::vector<ClipTrack::Key>& keys, float time, bool smooth, bool loop,
                   float length, Vector3 rest) {
    if (keys.empty())
        return rest;
    // Before the first key and after the last one the nearest value holds, even in a loop.
    if (keys.size() == 1 || time <= keys.front().time)
        return keys.front().value;
    if (time >= keys.back().time)
        return keys.back().value;
    // Finds the first key at or after `time`; the checks above guarantee that there is one. With
    // keys at 0, 0.3 and 0.6, time 0.45 gives `next` 2 and t 0.5.
    size_t next = 1;
    while (keys[next].time < time)
        ++next;
    const ClipTrack::Key& a = keys[next - 1];
    const ClipTrack::Key& b = keys[next];
    const float span = b.time - a.time;
    // Keys almost at the same time jump to the later one instead of dividing by a tiny span.
    const float t = span > 1e-6f ? (time - a.time) / span : 1;
    if (!smooth)
        return Lerp(a.value, b.value, t);
    // At the ends of a loop the neighbours come from the other end, skipping the key that
    // repeats the first one.
    const size_t last = keys.size() - 1;
    const bool closed = loop && keys.front().time <= 1e-4f && keys.back().time >= length - 1e-4f;
    // In a closed loop with keys at 0, 0.3 and 0.6, the first stretch takes the key at 0.3 as its
    // neighbour before, and the last stretch takes it as the one after. Otherwise the end key
    // stands in for its missing neighbour.
    const Vector3 before =
        next >= 2 ? keys[next - 2].value : (closed && last >= 2 ? keys[last - 1].value : a.value);
    const Vector3 after =
        next + 1 <= last ? keys[next + 1].value : (closed && last >= 2 ? keys[1].value : b.value);
    return Spline(before, a.value, b.value, after, t);
}

} // namespace

Clip::Sample Clip::Evaluate(const ClipTrack& track, float time) const {
    Sample sample;
    // Rotations are blended as angles and only then made a quaternion, so straight keys from 0 to
    // 360 degrees make a full turn, with 180 halfway.
    sample.offset = SampleKeys(track.position, time, smooth, loop, length, Vector3::Zero);
    sample.turn =
        Quaternion::Euler(SampleKeys(track.rotation, time, smooth, loop, length, Vector3::Zero));
    sample.scale = SampleKeys(track.scale, time, smooth, loop, length, Vector3::One);
    return sample;
}

} // namespace Vorlan
