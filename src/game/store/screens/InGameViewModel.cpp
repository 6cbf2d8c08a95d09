/*
 * Runs the screen over the running game: a clock of the time since the screen was created, a
 * confetti burst and a settings button. OnCreate stores the start time, and Update formats the
 * elapsed time through ClockText and writes it only when the text differs. The settings button
 * asks the UI service's view stack for the settings screen by name, and does nothing when any link
 * in that chain is absent.
 */
#include "game/store/screens/InGameViewModel.h"

#include "game/core/Service.h"
#include "game/store/core/Visuals.h"
#include "game/store/screens/LevelCompleteViewModel.h"
#include "game/store/screens/LevelProgressBar.h"
#include "game/ui/UIService.h"
#include "game/ui/ViewStack.h"

#include <cmath>
#include <fmt/core.h>

namespace Vorlan {

VORLAN_COMPONENT(InGameViewModel);

void InGameViewModel::Describe(Fields& fields) {
    fields("zoneProgressViewModel", _zoneProgressViewModel);
    fields("levelProgressBar", _levelProgressBar);
    fields("timerText", _timerText);
    fields("convettiVFX", _convettiVFX);
    fields.Operation("OnSettingsPressed", this, &InGameViewModel::OnSettingsPressed);
}

void InGameViewModel::OnCreate() {
    ViewModel::OnCreate();
    _loadedAt = Time::Now();
}

// Drops the fraction and treats a negative time as zero: 75.9 gives 01:15, and 6000 gives 100:00.
std::string InGameViewModel::ClockText(double seconds) {
    const auto whole = int64_t(std::floor(std::max(0.0, seconds)));
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

void InGameViewModel::Update() {
    if (!_timerText)
        return;
    const std::string clock = ClockText(Time::Since(_loadedAt));
    // Update runs far more often than the seconds change, so the comparison spares the text a
    // rewrite each time.
    if (clock != _shownClock) {
        _shownClock = clock;
        Visuals::SetText(*_timerText, clock);
    }
}

void InGameViewModel::PlayConfetti() {
    if (_convettiVFX)
        Visuals::PlayEffect(*_convettiVFX);
}

void InGameViewModel::OnSettingsPressed() {
    const Ref<UIService> ui = Service<UIService>::Get();
    if (!ui || !ui->ViewStack())
        return;
    if (ViewModel* settings = ui->ViewStack()->GetViewModelAndPushToTop("SettingsViewModel"))
        settings->Show();
}

} // namespace Vorlan
