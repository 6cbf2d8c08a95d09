#pragma once

#include "game/ui/ViewModel.h"

namespace Vorlan {

/// The screen over the running game: the play clock (when the game config shows it), the
/// confetti burst and the settings button.
class InGameViewModel : public ViewModel {
public:
    void Describe(Fields& fields) override;
    void Show() override;
    void PlayConfetti();
    void OnSettingsPressed();
    /// mm:ss of a number of seconds; minutes beyond 99 print in full.
    static std::string ClockText(double seconds);

protected:
    void Update() override;

private:
    Ref<SceneObject> _timerText;
    Ref<SceneObject> _convettiVFX;
    double _shownAt = 0;
};

} // namespace Vorlan
