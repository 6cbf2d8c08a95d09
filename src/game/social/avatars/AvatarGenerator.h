#pragma once

#include "game/boot/StartupParticipants.h"
#include "game/online/profile/VorlanProfile.h"
#include "game/social/avatars/AvatarService.h"

#include <deque>

namespace Vorlan {

class AvatarGeneratorCamera;
class Camera;
class HumanoidOutfit;

/// One portrait to render, and who wants it.
struct AvatarQueueItem {
    VorlanProfilePtr VorlanProfile;
    AvatarService::OnReady OnRenderComplete;
};

/// Points the portrait camera at a head from a distance and two angles, in degrees.
class AvatarGeneratorCamera : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<class Camera> Camera() const { return _camera; }
    void SetTarget(Vector3 target, float radius, float polar, float elevation);

private:
    Ref<class Camera> _camera;
};

/// Renders players' portraits from the characters they wear, one at a time, on a small stage of
/// its own: the character is dressed on one frame and drawn and read back on the next. It lives
/// at the root of its own scene, which start-up keeps it from when that scene goes.
class AvatarGenerator : public StartupAvatarGenerator {
public:
    void Describe(Fields& fields) override;

    void AddToRenderQueue(VorlanProfilePtr profile, AvatarService::OnReady onRenderComplete);
    void RenderAvatar(AvatarQueueItem item);
    bool IsRendering() const { return _isRendering; }
    size_t Waiting() const { return _renderQueue.size(); }

    /// Dresses the stage in a catalog character; an id that is no character leaves it empty.
    void CreateCharacter(const std::string& characterItemID);
    void ClearCharacterHolder();

private:
    void OnStart() override;
    void Update() override;
    Routine RenderRoutine(AvatarQueueItem item);
    AvatarTexture DrawAndRead();
    static void CutRound(Picture& picture);

    Ref<SceneObject> _holder;
    Ref<SceneObject> _characterHolder;
    Ref<AvatarGeneratorCamera> _avatarCamera;
    /// How the camera stands off the head: the distance, and the angles in degrees.
    float _radius = 17.5f, _polar = 70, _elevation = 0;
    /// Pixels drawn per pixel kept on a side, for soft edges.
    int _supersampling = 2;
    /// Cuts the portrait to a circle, for round frames.
    bool _roundCut = true;
    bool _isRendering = false;
    std::deque<AvatarQueueItem> _renderQueue;
    Ref<HumanoidOutfit> _currentOutfit;
    Ref<SceneObject> _character;
};

} // namespace Vorlan
