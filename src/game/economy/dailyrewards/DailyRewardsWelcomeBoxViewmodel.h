#pragma once

#include "game/ui/Popup.h"

namespace Vorlan {

/// The greeting that sweeps across the screen before the daily-rewards popup slides in: in from
/// the left with a wobble, a moment's pause, and out to the right.
class DailyRewardsWelcomeBoxViewmodel : public Popup {
public:
    void ShowPopup() override;
    void HidePopup() override;

    /// Where the box waits, off the screen to the left, and where it leaves to on the right.
    static constexpr float cOffScreenX = 1500;

private:
    void EndSweep();

    /// The elastic period that the sweep replaced, while it runs.
    std::optional<float> _savedElasticPeriod;
};

} // namespace Vorlan
