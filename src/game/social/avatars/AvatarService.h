#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "game/online/profile/VorlanProfile.h"
#include "shared/AvatarType.h"

#include <map>
#include <memory>
#include <set>
#include <string>

namespace Vorlan {

class AvatarGenerator;
class ProfileService;
struct Picture;

/// A player's avatar picture; null stands for the default avatar, which each widget draws.
using AvatarTexture = std::shared_ptr<const Picture>;

/// Hands out one avatar picture per player, by title player id: the player's web picture when
/// the profile names one, else a portrait rendered from the character the player wears. Each
/// avatar is made once and cached for the run; widgets that ask while it is being made wait for
/// it, and a new picture of a cached player reaches every widget through `OnAvatarUpdated`.
class AvatarService : public Component {
public:
    using OnReady = Callback<const AvatarTexture&>;
    using OnRendered = Callback<bool, const AvatarTexture&>;

    static constexpr double cDownloadTimeoutSeconds = 10;
    /// A larger download is no avatar.
    static constexpr size_t cMaxDownloadBytes = 2 << 20;

    void Describe(Fields& fields) override;

    /// True when `onReady` was called at once from the cache.
    bool GetAvatarForPlayer(const std::string& playerTitleID, OnReady onReady);
    /// Makes the avatar again, also when it is cached, and replaces the cached one.
    void ForceRenderOfAvatar(const std::string& titlePlayerID, OnReady onReady);
    void RenderAvatarForType(ClientServerShared::AvatarType type, VorlanProfilePtr profile,
                             OnRendered onReady);
    void RenderFBAvatar(VorlanProfilePtr profile, OnRendered onReady);
    void RenderGeneratedAvatar(VorlanProfilePtr profile, OnRendered onReady);
    void DefaultAvatarTypeRendered(VorlanProfilePtr profile, bool success, AvatarTexture texture,
                                   OnReady onReady);
    /// Downloads a picture; a failed or undecodable download reports no success.
    void GetAvatarFromURL(const std::string& url, OnRendered observer);

    void RegisterGenerator(AvatarGenerator* generator);
    bool IsProcessing(const std::string& titlePlayerID) const {
        return _avatarsProcessing.contains(titlePlayerID);
    }
    /// Null when the player has no finished avatar.
    const AvatarTexture* Cached(const std::string& titlePlayerID) const;

    /// A cached avatar was replaced: the title player id and the new picture.
    Event<std::string, AvatarTexture> OnAvatarUpdated;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    /// Waits a frame at a time while the id's avatar is being made, then asks again.
    Routine WaitForAvatarProcessing(std::string playerTitleID, OnReady onReady);
    void Finish(const std::string& titlePlayerID, const AvatarTexture& texture,
                const OnReady& onReady);

    AvatarTexture _defaultAvatar;
    Ref<AvatarGenerator> _avatarGenerator;
    std::map<std::string, AvatarTexture, std::less<>> _avatarCache;
    std::set<std::string, std::less<>> _avatarsProcessing;
    Ref<ProfileService> _profileService;
};

} // namespace Vorlan
