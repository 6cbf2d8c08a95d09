#pragma once

#include "game/ui/ViewModel.h"

namespace Vorlan {

class LevelProgressBar;
class ZoneProgressViewModel;

/// The screen over the running game: the play clock, the confetti burst and the settings button.
/// It carries a level progress bar and a zone strip for levels that use them; it feeds neither.
class InGameViewModel : public ViewModel {
public:
    void Describe(Fields& fields) override;
    void PlayConfetti();
    void OnSettingsPressed();
    /// mm:ss of a number of seconds; minutes beyond 99 print in full.
    static std::string ClockText(double seconds);

protected:
    void OnCreate() override;
    void Update() override;

private:
    Ref<ZoneProgressViewModel> _zoneProgressViewModel;
    Ref<LevelProgressBar> _levelProgressBar;
    Ref<SceneObject> _timerText;
    Ref<SceneObject> _convettiVFX;
    /// When the screen's scene was loaded: the clock counts from there.
    double _loadedAt = 0;
    std::string _shownClock;
};

} // namespace Vorlan
