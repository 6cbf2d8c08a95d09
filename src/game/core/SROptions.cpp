/*
 * Puts a progress reset, two time skips and two float values into the debug panel, and opens that
 * panel on quick repeated presses. The number fields only store an amount; the matching skip
 * action later hands it to TimeService. DisplayDebugger creates the options when it is created
 * itself, then counts presses inside a timed window.
 */
#include "game/core/SROptions.h"

#include "engine/base/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/DebugPanel.h"
#include "game/core/Service.h"
#include "game/core/TimeService.h"
#include "game/world/GameController.h"

namespace Vorlan {

VORLAN_COMPONENT(DisplayDebugger);

SROptions& SROptions::Current() {
    // Kept to the end of the process, past every engine, as the panel's options are.
    static SROptions* options = new SROptions;
    return *options;
}

// The lambdas capture `this`, which stays valid because the one instance is never deleted. The
// panel works in floats, so the day and hour fields convert to and from int.
SROptions::SROptions() {
    DebugPanel::AddAction(*this, "Reset Progress", [this] { ResetProgress(); });
    DebugPanel::AddNumber(
        *this, "Days", [this] { return float(_days); }, [this](float days) { SetDays(int(days)); },
        0, 30, 1);
    DebugPanel::AddAction(*this, "Skip Days", [this] { SkipDays(); });
    DebugPanel::AddNumber(
        *this, "Hours", [this] { return float(_hours); },
        [this](float hours) { SetHours(int(hours)); }, 0, 48, 1);
    DebugPanel::AddAction(*this, "Skip Hours", [this] { SkipHours(); });
    DebugPanel::AddNumber(
        *this, "My Property", [this] { return _myProperty; },
        [this](float value) { SetMyProperty(value); }, 0, 1, 0.1f);
    DebugPanel::AddNumber(
        *this, "My Range Property", [this] { return _myRangeProperty; },
        [this](float value) { SetMyRangeProperty(value); }, 0, 10, 0.5f);
}

void SROptions::SetMyProperty(float value) {
    _myProperty = value;
    OnPropertyChanged("MyProperty");
}

void SROptions::SetMyRangeProperty(float value) {
    _myRangeProperty = value;
    OnPropertyChanged("MyRangeProperty");
}

// No time moves here. The value waits until SkipDays runs, and each further run skips the same
// amount again.
void SROptions::SetDays(int days) {
    _days = days;
    OnPropertyChanged("Days");
}

void SROptions::SetHours(int hours) {
    _hours = hours;
    OnPropertyChanged("Hours");
}

// The wipe comes before the restart, so whatever the restart stores is not deleted with the old
// data. Without a registered GameController only the wipe happens.
void SROptions::ResetProgress() {
    Log::Info("Restting progress");
    Preferences::DeleteAll();
    if (const Ref<GameController> game = Service<GameController>::Get())
        game->SetLevelAndRestart(1);
}

void SROptions::SkipDays() {
    Log::Info("Skipping time by one day");
    TimeService::SkipForwardDay(_days);
}

void SROptions::SkipHours() {
    Log::Info("Skipping time by one hour");
    TimeService::SkipForwardHour(_hours);
}

void DisplayDebugger::Describe(Fields& fields) {
    fields.Operation("OnClick", this, &DisplayDebugger::OnClick);
}

// Called for its side effect: the first call constructs the options and so fills the panel. Later
// calls return the same instance and add nothing twice.
void DisplayDebugger::OnCreate() { SROptions::Current(); }

void DisplayDebugger::OnClick() {
    ++_buttonPressCount;
    if (!_check)
        _window = StartRoutine(CountingWindow());
    // The count was raised before this test, so the press that opened the window counts as the
    // first and the third one opens the panel.
    if (_buttonPressCount > 2 && _check) {
        DebugPanel::Open(true);
        _buttonPressCount = 0;
        _check = false;
        // A window left running would reach its end later and clear the count and flag of a new
        // series of presses.
        _window.Stop();
    }
}

// The 1.2 seconds run from the press that started the window; further presses do not extend them.
Routine DisplayDebugger::CountingWindow() {
    _check = true;
    co_await WaitSeconds(1.2f);
    _buttonPressCount = 0;
    _check = false;
}

} // namespace Vorlan
