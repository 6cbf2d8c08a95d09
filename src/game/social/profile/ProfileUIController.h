#pragma once

#include "game/online/profile/VorlanProfile.h"
#include "game/social/profile/ProfileStyle.h"

#include "engine/scene/Component.h"

namespace Vorlan {

class Button;
class AvatarDisplay;
class Text;

/// The parts of the profile popup that show the player: title, name, id and face, and which
/// buttons the popup's look offers.
class ProfileUIController : public Component {
public:
    void Describe(Fields& fields) override;

    void TitleAvatarSetup(const VorlanProfilePtr& profile);
    /// The clan area shows only while clans are live.
    void ClanCheck();
    void ProfileType(ProfileStyle style);
    void CopyIDToClipboard();

private:
    Ref<AvatarDisplay> _avatarDisplay;
    Ref<Text> _titleText;
    Ref<Text> _usernameText;
    Ref<Text> _localizedPlayerIDTag;
    Ref<Text> _playerID;
    Ref<Text> _selfProfileUsernameText;
    Ref<SceneObject> _selfProfileContainer;
    Ref<SceneObject> _otherProfileContainer;
    Ref<SceneObject> _clanContainer;
    Ref<Button> _addFriendButton;
    Ref<Button> _chatButton;
    Ref<Button> _inviteSentButton;
    Ref<Button> _declineFriendInviteButton;
    /// How far right of the middle the add button moves to make room for decline.
    float _acceptOffset = 200;
    VorlanProfilePtr _vorlanProfile;
    std::string _localizedProfileTitle;
};

} // namespace Vorlan
