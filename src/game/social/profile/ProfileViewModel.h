#pragma once

#include "game/online/VorlanError.h"
#include "game/online/profile/VorlanProfile.h"
#include "game/social/profile/ProfileStyle.h"
#include "game/ui/Popup.h"

namespace Vorlan {

class ProfileDropdownButton;
class ProfileUIController;

/// One player's profile: name, id and face, with what the local player can do about them, which
/// depends on how the two stand: their own profile, a friend, an invite either way, or anyone.
/// One popup serves every player; each show replaces the player.
class ProfileViewModel : public Popup {
public:
    void Describe(Fields& fields) override;

    void Show(VorlanProfilePtr profile);
    /// Brings the profile popup to the top of the view stack and shows it for the player.
    static void OpenFor(VorlanProfilePtr profile);
    void Init(VorlanProfilePtr profile) { RefreshUI(std::move(profile)); }
    void RefreshUI(VorlanProfilePtr profile);
    void HidePopup() override;

    void OnAddFriendButtonPressed();
    void OnDeclineFriendInvitePressed();
    void OnRetractFriendInvitePressed();
    void EditProfileNameButton();
    void OnChatButtonPressed();

    bool ProfileOpen() const { return _profileOpen; }
    const VorlanProfilePtr& ShownProfile() const { return _vorlanProfile; }
    ProfileStyle Style() const { return _style; }
    /// The style for a profile: its own first, then the friend record's status.
    static ProfileStyle StyleFor(const VorlanProfile& profile);

private:
    void OnCreate() override;
    void OnDestroy() override;
    std::string PlayerID() const;
    void Refresh() { RefreshUI(_vorlanProfile); }

    Ref<ProfileUIController> _profileUIController;
    Ref<ProfileDropdownButton> _profileDropdownButton;
    bool _profileOpen = false;
    VorlanProfilePtr _vorlanProfile;
    ProfileStyle _style = ProfileStyle::Player;
    bool _isFriend = false;
    bool _isUnconfirmedFriend = false;
    bool _isPendingFriend = false;
};

} // namespace Vorlan
