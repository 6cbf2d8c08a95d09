#pragma once

#include "game/online/profile/VorlanProfile.h"

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"

namespace Vorlan {

class OnlineStatusUI;
class AvatarDisplay;
class ProfileBarWidgetArea;
class Text;

/// One player's row: face, name, whether they are online, and the buttons that fit how they
/// stand with the local player. It follows the player's profile while it shows.
class ProfileButtonWidget : public Component {
public:
    enum class Mode { OwnProfile = 0, NonFriend = 1, Invite = 2, Message = 3, ClaimReward = 4 };
    using OpenChat = Callback<const VorlanProfilePtr&>;

    void Describe(Fields& fields) override;

    void Init(VorlanProfilePtr profile, OpenChat onOpenChatCallback);
    void Refresh();
    /// The whole row: opens the chat with the player, where the row has one.
    void OnPressed();
    /// The face or the name: the player's profile popup.
    void OnProfilePressed();
    void OnChatPressed();

    const VorlanProfilePtr& VorlanProfile() const { return _vorlanProfile; }
    /// The mode that the profile's relation to the local player gives.
    static Mode ModeFor(const ::Vorlan::VorlanProfile& profile);
    Mode CurrentMode() const { return _mode; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Subscribe();

    Ref<AvatarDisplay> _avatarDisplay;
    Ref<ProfileBarWidgetArea> _interactionArea;
    Ref<Text> _displayName;
    Ref<OnlineStatusUI> _onlineStatus;
    VorlanProfilePtr _vorlanProfile;
    OpenChat _onOpenChatCallback;
    Mode _mode = Mode::NonFriend;
    bool _isOwnProfile = false;
    bool _initiated = false;
    bool _subscribedToProfile = false;
};

} // namespace Vorlan
