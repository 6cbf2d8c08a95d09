/*
 * Answers what time it is for the game, and keeps the moment of installation in the DataStore. The
 * debug time is static, so skips and TimeNow work without an instance; only the install time needs
 * the component to have started.
 */
#include "game/core/TimeService.h"

#include "game/core/DataStore.h"
#include "game/core/Service.h"

namespace Vorlan {

VORLAN_COMPONENT(TimeService);

namespace {
constexpr std::string_view cFirstInstallKey = "firstinstalldatetime";
}

// In debug mode time stands still between skips, because nothing here advances `_debugTime` with
// the clock.
DateTime TimeService::TimeNow() { return _usingDebugTime ? _debugTime : Clock::UtcNow(); }

int TimeService::DaysSinceInstall() const {
    return int((TimeNow() - _firstInstallDateTime).TotalDays());
}

void TimeService::OnCreate() { Service<TimeService>::Register(this); }

void TimeService::OnDestroy() { Service<TimeService>::Unregister(this, true); }

void TimeService::OnStart() {
    _dataStore = Service<DataStore>::Get();
    const int stored = _dataStore ? _dataStore->GetInt(cFirstInstallKey) : -1;
    // A value of -1 is taken as no stored time. Without a DataStore the install time is therefore
    // now, and is held in memory only.
    if (stored == -1) {
        _firstInstallDateTime = TimeNow();
        if (_dataStore)
            _dataStore->SetInt(cFirstInstallKey, int(_firstInstallDateTime.UnixSeconds()));
    } else {
        _firstInstallDateTime = UnixTimeToDateTime(stored);
    }
    // A later skip moves forward from here, or from a debug time already in use.
    _debugTime = TimeNow();
}

void TimeService::SkipForwardDay(int days) { Skip(TimeSpan::Days(days)); }

void TimeService::SkipForwardHour(int hours) { Skip(TimeSpan::Hours(hours)); }

// Skips add up: two of one day move the time by two. The event comes last, so listeners that ask
// TimeNow get the new time.
void TimeService::Skip(TimeSpan span) {
    _debugTime = _debugTime + span;
    _usingDebugTime = true;
    UsingTimeServiceDebugTime.Raise();
}

} // namespace Vorlan
