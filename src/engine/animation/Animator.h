#pragma once

#include "engine/animation/Clip.h"
#include "engine/base/Callback.h"
#include "engine/content/Assets.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

namespace Vorlan {

/// Plays clips on the named nodes below its object, in layers: each layer overrides the layers
/// under it on the nodes of its mask, blended by its weight, and cross-fades between its clips.
/// Layer 0 is the whole body; a character's layer 1 is the upper body, for carrying.
///
/// Nodes are found by name among the object's descendants, and their rest poses are taken when
/// the animator first sees them.
class Animator : public Component, public Renderer::Ticked {
public:
    void Describe(Fields& fields) override;

    /// How one layer is set up in content.
    struct LayerSetup {
        std::string name;
        /// The nodes that the layer moves, with their descendants; empty for every node.
        std::vector<std::string> mask;
        float weight = 1;
        void Describe(Fields& fields);
    };

    /// The clip that layer 0 plays when enabled; may be unset.
    Asset<Clip> clip;
    std::vector<LayerSetup> layers;
    /// Multiplies every layer's playback speed.
    float speed = 1;

    /// Cross-fades the layer to `clip` over `fade` seconds. Playing the clip that the layer plays
    /// already only changes its speed. `onEnd` runs once when a clip that does not loop ends.
    void Play(Asset<Clip> newClip, int layer = 0, float fade = 0, float playbackSpeed = 1,
              Callback<> onEnd = {});
    void Play(std::string_view clipName, int layer = 0, float fade = 0, float playbackSpeed = 1,
              Callback<> onEnd = {});
    /// Fades the layer out to the layers below.
    void Stop(int layer, float fade = 0);
    bool IsPlaying(int layer) const;
    /// Null when the layer plays nothing.
    const Clip* CurrentClip(int layer) const;
    /// Seconds into the layer's current clip.
    float Time(int layer) const;

    void SetLayerMask(int layer, std::vector<std::string> nodes);
    void SetLayerWeight(int layer, float weight);

    /// Values that content and game code share, such as "Speed" or "OnGround". A layer's clip
    /// speed does not read them; game code passes what it needs to `Play`.
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.f : 0.f); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }

    /// Poses the nodes for the current time without advancing it.
    void Apply();
    void Tick(float deltaTime) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The highest layer: a higher one plays on this.
    static constexpr int MaxLayer = 15;

    struct Playing {
        const Clip* clip = nullptr;
        float time = 0;
        float speed = 1;
        Callback<> onEnd;
    };
    struct Layer {
        Playing current, previous;
        float fade = 0, fadeTime = 0; ///< Seconds into and of the cross-fade from `previous`.
        float weight = 1;
        float stopFade = -1, stopTime = 0; ///< While fading out to the layers below.
        std::vector<std::string> mask;
    };
    struct Bone {
        Ref<SceneObject> object;
        Vector3 restPosition;
        Quaternion restRotation;
        Vector3 restScale;
        std::vector<std::string> ancestors; ///< Its own name and those up to the animator.
    };

    /// One node that the playing clips move, with what moves it.
    struct Posing {
        std::string name;
        Bone* bone = nullptr; ///< Looked up again once its object is gone.
        /// Each layer's track of the node, of its current clip then its previous one, or null.
        std::vector<const ClipTrack*> tracks;
    };

    Layer& LayerAt(int index);
    void PlayClip(const Clip* newClip, int layer, float fade, float playbackSpeed,
                  Callback<> onEnd);
    /// Lists the nodes that these clips move, and puts back to rest those that they no longer do.
    void PlanPosing(const std::vector<const Clip*>& clips);
    Bone* FindBone(const std::string& name);
    bool InMask(const Bone& bone, const Layer& layer) const;

    std::vector<Layer> _layers;
    std::map<std::string, Bone, std::less<>> _bones;
    std::map<std::string, float, std::less<>> _values;
    std::vector<std::string> _posed; ///< The nodes that clips moved last time, sorted.
    /// Each layer's current and previous clip when `_posing` was listed, and this frame's.
    std::vector<const Clip*> _plannedClips, _playingClips;
    std::vector<Posing> _posing;
};

} // namespace Vorlan
