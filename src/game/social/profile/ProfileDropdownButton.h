#pragma once

#include "game/online/profile/VorlanProfile.h"

#include "engine/scene/Component.h"

namespace Vorlan {

class Button;

/// The profile popup's list of things to do about another player: report, block and, for a
/// friend, remove. Each opens its own popup.
class ProfileDropdownOptions : public Component {
public:
    void Describe(Fields& fields) override;

    /// `button` is the dropdown's button, shown only for another player's profile.
    void Init(const VorlanProfilePtr& profile, SceneObject& button);
    void ReportButton();
    void BlockButton();
    void RemoveFriendButton();
    void Hide() { Object().SetActive(false); }

private:
    Ref<Button> _removeFriendButton;
    Ref<Button> _reportPlayerButton;
    Ref<Button> _blockPlayerButton;
    VorlanProfilePtr _vorlanProfile;
};

/// Opens and closes the options; they also close at the next touch anywhere once the touch
/// that opened them has let go.
class ProfileDropdownButton : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(const VorlanProfilePtr& profile);
    void OnPressed();

private:
    void OnDisable() override;
    Routine CloseOnNextReleaseRoutine();

    Ref<ProfileDropdownOptions> _profileDropdownOptions;
};

} // namespace Vorlan
