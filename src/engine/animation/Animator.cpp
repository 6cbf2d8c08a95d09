/*
 * Keeps a stack of layers, each with a current clip and the clip that it fades from, and turns
 * them into local poses of named scene nodes. Playing and stopping only change a layer's state;
 * `Tick` then advances times and fades, calls `Apply` to pose the nodes, and last runs the
 * callbacks of clips that ended. `Apply` works from a plan of nodes and tracks that is rebuilt
 * when the set of clips changes. Poses are written relative to the rest pose cached for each node,
 * so they do not build up from frame to frame.
 */
#include "engine/animation/Animator.h"

#include "engine/render/EnabledList.h"

#include <algorithm>

namespace Vorlan {

VORLAN_COMPONENT(Animator);

void Animator::LayerSetup::Describe(Fields& fields) {
    fields("name", name);
    fields("mask", mask);
    fields("weight", weight);
}

void Animator::Describe(Fields& fields) {
    fields("clip", clip);
    fields("layers", layers);
    fields("speed", speed);
}

void Animator::OnEnable() {
    JoinEnabled(this);
    // Only layers that do not exist yet take their setup from content, so masks and weights that
    // code has changed survive being disabled and enabled again.
    for (size_t i = _layers.size(); i < layers.size(); ++i) {
        LayerAt(int(i)).mask = layers[i].mask;
        LayerAt(int(i)).weight = layers[i].weight;
    }
    // A clip that already plays on layer 0 is left alone.
    if (clip && !LayerAt(0).current.clip)
        Play(clip, 0);
}

void Animator::OnDisable() { LeaveEnabled(this); }

// Clamps the index and adds layers up to it: 2 on an empty animator makes three layers, and 20
// gives layer 15. Adding layers may move the vector, so a reference from an earlier call must not
// be used after one that can grow it.
Animator::Layer& Animator::LayerAt(int index) {
    const size_t at = size_t(std::clamp(index, 0, MaxLayer));
    if (_layers.size() <= at)
        _layers.resize(at + 1);
    return _layers[at];
}

void Animator::Play(Asset<Clip> newClip, int layer, float fade, float playbackSpeed,
                    Callback<> onEnd) {
    PlayClip(newClip.Get(), layer, fade, playbackSpeed, std::move(onEnd));
}

void Animator::Play(std::string_view clipName, int layer, float fade, float playbackSpeed,
                    Callback<> onEnd) {
    // Characters name the clip that they want on every frame, mostly the one that plays: that one
    // is known without a look-up.
    const Clip* playing = CurrentClip(std::clamp(layer, 0, MaxLayer));
    // The layer was clamped above because `CurrentClip` does not clamp, while `PlayClip` does
    // through `LayerAt`.
    if (!playing || playing->Name() != clipName)
        playing = Asset<Clip>::Named(clipName).Get();
    PlayClip(playing, layer, fade, playbackSpeed, std::move(onEnd));
}

// Both `Play` overloads end here. A new clip starts at time 0; the clip it replaces becomes
// `previous` for the length of the fade, and an older `previous` that was still fading is dropped.
// The replaced clip's `onEnd` no longer runs, since `Tick` ignores the end of `previous`.
void Animator::PlayClip(const Clip* newClip, int layer, float fade, float playbackSpeed,
                        Callback<> onEnd) {
    Layer& target = LayerAt(layer);
    // Playing calls off a fade-out in progress, so the layer is back at its full weight.
    target.stopFade = -1;
    if (!newClip) {
        Stop(layer, fade);
        return;
    }
    // The time is kept, so asking for the same clip on every frame does not restart it. An empty
    // `onEnd` leaves the earlier callback in place.
    if (target.current.clip == newClip) {
        target.current.speed = playbackSpeed;
        if (onEnd)
            target.current.onEnd = std::move(onEnd);
        return;
    }
    if (fade > 0) {
        target.previous = std::move(target.current);
        target.fade = 0;
        target.fadeTime = fade;
    } else {
        target.previous = {};
        target.fadeTime = 0;
    }
    target.current = {newClip, 0, playbackSpeed, std::move(onEnd)};
}

// With a fade, the clip keeps playing while `Tick` counts `stopFade` up to `stopTime`, and is
// cleared only then. A negative `stopFade` means that the layer is not stopping.
void Animator::Stop(int layer, float fade) {
    Layer& target = LayerAt(layer);
    if (!target.current.clip)
        return;
    if (fade <= 0) {
        target.current = {};
        target.previous = {};
        // A second call during a fade-out neither restarts it nor changes its length.
        target.stopFade = -1;
    } else if (target.stopFade < 0) {
        target.stopFade = 0;
        target.stopTime = fade;
    }
}

// A negative layer turns into a huge `size_t` and so counts as missing. A clip that does not loop
// still counts as playing after its end, as does one that is fading out.
bool Animator::IsPlaying(int layer) const {
    return size_t(layer) < _layers.size() && _layers[size_t(layer)].current.clip;
}

const Clip* Animator::CurrentClip(int layer) const {
    return size_t(layer) < _layers.size() ? _layers[size_t(layer)].current.clip : nullptr;
}

float Animator::Time(int layer) const {
    return size_t(layer) < _layers.size() ? _layers[size_t(layer)].current.time : 0;
}

void Animator::SetLayerMask(int layer, std::vector<std::string> nodes) {
    LayerAt(layer).mask = std::move(nodes);
}

void Animator::SetLayerWeight(int layer, float weight) { LayerAt(layer).weight = weight; }

void Animator::SetFloat(std::string_view name, float value) { _values[std::string(name)] = value; }

// A name that was never set reads as 0, and so as false through `GetBool`.
float Animator::GetFloat(std::string_view name) const {
    const auto found = _values.find(name);
    return found == _values.end() ? 0 : found->second;
}

namespace {
/// Moves a playing clip on. True when a clip that does not loop has just reached its end.
bool Advance(float& time, const Clip& clip, float step) {
    // The time before the step makes the end show up once: at length 1, a step of 0.2 from 0.9
    // stops at 1 and returns true, while the next step starts at 1 and returns false.
    const float before = time;
    time += step;
    if (clip.loop) {
        time = Repeat(time, clip.length);
        return false;
    }
    time = std::min(time, clip.length);
    return before < clip.length && time >= clip.length;
}
} // namespace

void Animator::Tick(float deltaTime) {
    // Callbacks are copied out first, since a fade-out may clear `current` in the same tick and a
    // callback that plays a clip may resize `_layers`.
    std::vector<Callback<>> ended;
    for (Layer& layer : _layers) {
        if (layer.current.clip && Advance(layer.current.time, *layer.current.clip,
                                          deltaTime * speed * layer.current.speed))
            ended.push_back(layer.current.onEnd);
        // The outgoing clip keeps moving during the cross-fade instead of freezing.
        if (layer.previous.clip)
            Advance(layer.previous.time, *layer.previous.clip,
                    deltaTime * speed * layer.previous.speed);
        // Fades count plain `deltaTime`: neither `speed` nor the clip's own speed changes how long
        // they take.
        if (layer.fadeTime > 0) {
            layer.fade += deltaTime;
            if (layer.fade >= layer.fadeTime) {
                layer.previous = {};
                layer.fadeTime = 0;
            }
        }
        if (layer.stopFade >= 0) {
            layer.stopFade += deltaTime;
            if (layer.stopFade >= layer.stopTime) {
                layer.current = {};
                layer.previous = {};
                layer.stopFade = -1;
            }
        }
    }
    Apply();
    // Last, since a callback may well play the next clip.
    for (const Callback<>& callback : ended)
        callback();
}

// Returns the cached bone while its object lives, and otherwise searches again and takes the rest
// pose from what it finds. That has to happen before a clip moves the node. Map entries stay in
// place as others are added, so `Posing` can hold on to the pointer.
Animator::Bone* Animator::FindBone(const std::string& name) {
    auto found = _bones.find(name);
    if (found != _bones.end() && found->second.object)
        return &found->second;
    const Ref<SceneObject> object = Object().Find(name);
    if (!object) {
        _bones.erase(name);
        return nullptr;
    }
    Bone bone{object, object->LocalPosition(), object->LocalRotation(), object->LocalScale(), {}};
    // The list starts with the node's own name and stops short of the animator's object.
    for (const SceneObject* up = object.Get(); up && up != &Object(); up = up->Parent())
        bone.ancestors.push_back(up->Name());
    return &(_bones[name] = std::move(bone));
}

// A mask name covers its node and all below it: with "Torso" in the mask, a bone whose ancestors
// are "Hand", "Arm", "Torso" is in.
bool Animator::InMask(const Bone& bone, const Layer& layer) const {
    if (layer.mask.empty())
        return true;
    for (const std::string& name : bone.ancestors)
        if (std::find(layer.mask.begin(), layer.mask.end(), name) != layer.mask.end())
            return true;
    return false;
}

void Animator::PlanPosing(const std::vector<const Clip*>& clips) {
    std::vector<std::string> names;
    for (const Clip* playing : clips)
        if (playing)
            for (const auto& [name, track] : playing->tracks)
                names.push_back(name);
    std::sort(names.begin(), names.end());
    // Sorted and without duplicates, which gives each node one entry and lets the binary search
    // below work.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    // A node that no clip moves any more goes back to rest, rather than freezing mid-stride.
    for (const std::string& name : _posed)
        if (!std::binary_search(names.begin(), names.end(), name))
            if (Bone* bone = FindBone(name)) {
                bone->object->SetLocalPosition(bone->restPosition);
                bone->object->SetLocalRotation(bone->restRotation);
                bone->object->SetLocalScale(bone->restScale);
            }
    _posed = names;
    _posing.clear();
    for (const std::string& name : names) {
        Posing& posing = _posing.emplace_back();
        posing.name = name;
        for (const Clip* playing : clips) {
            const ClipTrack* track = nullptr;
            if (playing)
                if (const auto found = playing->tracks.find(name); found != playing->tracks.end())
                    track = &found->second;
            // Null entries are kept too, so that a track's place always matches its clip's place
            // in `clips`, as `Apply` relies on when it indexes them.
            posing.tracks.push_back(track);
        }
    }
    _plannedClips = clips;
}

void Animator::Apply() {
    // Every node that any playing clip moves, posed from the bottom layer up. Which nodes and
    // tracks those are changes only with the clips, so they are listed then, not every frame.
    _playingClips.clear();
    for (const Layer& layer : _layers) {
        _playingClips.push_back(layer.current.clip);
        _playingClips.push_back(layer.previous.clip);
    }
    // The lists also differ in length once a layer has been added, so each `Posing` has two tracks
    // for every layer before they are indexed below.
    if (_playingClips != _plannedClips)
        PlanPosing(_playingClips);

    for (Posing& posing : _posing) {
        // A node that was not found is searched for again on each call, so it starts to move once
        // it appears.
        if (!posing.bone || !posing.bone->object)
            posing.bone = FindBone(posing.name);
        Bone* bone = posing.bone;
        if (!bone)
            continue;
        // Starts as no change from rest; each layer in turn blends its own pose over the result so
        // far.
        Clip::Sample pose;
        for (size_t index = 0; index < _layers.size(); ++index) {
            const Layer& layer = _layers[index];
            if (!layer.current.clip || !InMask(*bone, layer))
                continue;
            // Without a clip or a track the layer shows what lies beneath it, so a clip started on
            // an idle layer fades in from the layers below.
            const auto sampleOf = [&](const Playing& playing, const ClipTrack* track) {
                return playing.clip && track ? playing.clip->Evaluate(*track, playing.time) : pose;
            };
            Clip::Sample mine = sampleOf(layer.current, posing.tracks[2 * index]);
            if (layer.fadeTime > 0) {
                const Clip::Sample before = sampleOf(layer.previous, posing.tracks[2 * index + 1]);
                // At 0.05 s into a fade of 0.2 s, t is 0.25: a quarter of the new clip and three
                // quarters of the old one.
                const float t = Clamp01(layer.fade / layer.fadeTime);
                mine = {Lerp(before.offset, mine.offset, t), Slerp(before.turn, mine.turn, t),
                        Lerp(before.scale, mine.scale, t)};
            }
            float weight = Clamp01(layer.weight);
            // A layer of weight 0.8 that is 0.1 s into a stop of 0.4 s counts for 0.8 * 0.75 =
            // 0.6.
            if (layer.stopFade >= 0)
                weight *= 1 - Clamp01(layer.stopFade / std::max(layer.stopTime, 1e-4f));
            pose = {Lerp(pose.offset, mine.offset, weight), Slerp(pose.turn, mine.turn, weight),
                    Lerp(pose.scale, mine.scale, weight)};
        }
        SceneObject& object = *bone->object;
        object.SetLocalPosition(bone->restPosition + pose.offset);
        object.SetLocalRotation(bone->restRotation * pose.turn);
        object.SetLocalScale(bone->restScale * pose.scale);
    }
}

} // namespace Vorlan
