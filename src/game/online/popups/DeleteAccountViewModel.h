#pragma once

#include "game/ui/Popup.h"

#include "engine/scene/Routine.h"

namespace Vorlan {

class Button;
class ProfileService;
class Text;
class UIService;

/// Deletes the player's account, after a short countdown before its button works so that a
/// stray touch cannot. Only a deletion that the backend confirms restarts the game as a deleted
/// account; a failure says so and leaves the account, its device link and the local data alone.
class DeleteAccountViewModel : public Popup {
public:
    void Describe(Fields& fields) override;

    void ShowPopup() override;
    void HidePopup() override;
    /// Locks the button and starts the countdown again.
    void Init();
    void OnDeleteAccount();

    bool CountdownEnded() const { return _currentTime >= _deleteTimeMax; }

private:
    void OnStart() override;
    Routine StartTimer();
    void SetLabel(int secondsLeft);

    Ref<Button> _confirmButton;
    Ref<Text> _countdownText;
    float _deleteTimeMax = 5; ///< Seconds before the button works.
    float _currentTime = 0;
    RoutineHandle _timer;
    Ref<UIService> _uiManager;
    Ref<ProfileService> _profileService;
};

} // namespace Vorlan
