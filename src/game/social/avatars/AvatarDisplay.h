#pragma once

#include "engine/scene/Component.h"
#include "game/online/profile/VorlanProfile.h"
#include "game/social/avatars/AvatarService.h"

namespace Vorlan {

class Image;
class RawImage;
class Text;
class UIService;

/// A player's avatar in a screen or a row: the picture over a backdrop coloured from the
/// player's id, with a spinner while it is made, the country's flag, the level, and a badge for
/// a friend who plays through Facebook. Pressing it opens the player's profile.
class AvatarDisplay : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows this player; null leaves it as it is.
    void Init(const VorlanProfilePtr& profile);
    void OnAvatarReady(const AvatarTexture& texture);
    void OnAvatarUpdated(const std::string& titlePlayerID, const AvatarTexture& texture);
    /// Whether the player is a friend of the local player, and so may show a badge.
    bool CheckProfileConnection();
    void OnPressed();

    const VorlanProfilePtr& Profile() const { return _vorlanProfile; }
    bool AvatarReady() const { return _avatarReady; }
    /// The backdrop's hue, in [0, 1): the same for every player whose master ids share their
    /// 1st and 8th characters.
    static float BackgroundHue(const std::string& masterPlayerID);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void ShowSpinner(bool shown);

    Ref<RawImage> _playerAvatarImage;
    Ref<Image> _avatarBG;
    Ref<SceneObject> _loadingSpinner;
    Ref<Image> _socialConnectImage;
    /// The flag is an emoji, drawn as text.
    Ref<Text> _playerAvatarFlag;
    Ref<Text> _levelText;
    /// Shown in place of the picture while a player has none.
    Ref<SceneObject> _defaultAvatar;
    VorlanProfilePtr _vorlanProfile;
    Ref<UIService> _uiManager;
    Ref<AvatarService> _avatarService;
    bool _avatarReady = false;
};

} // namespace Vorlan
