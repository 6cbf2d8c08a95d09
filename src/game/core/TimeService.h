#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace Vorlan {

class DataStore;

/// The one source of "now" for game logic: the wall clock in UTC, or a debug time that the debug
/// panel moves forward. Also knows when the game was first installed.
class TimeService : public Component {
public:
    /// The debug time once a skip has happened, else the current UTC time.
    static DateTime TimeNow();

    DateTime FirstInstallDateTime() const { return _firstInstallDateTime; }
    int DaysSinceInstall() const;

    /// Times are instants: a unix time stays in UTC, and local time is only a way to print it.
    static DateTime UnixTimeToDateTime(int64_t unixTime) {
        return DateTime::FromUnixSeconds(unixTime);
    }

    /// Moves the debug time forward and uses it from now on.
    static void SkipForwardDay(int days);
    static void SkipForwardHour(int hours);

    /// Back to the wall clock, as a fresh start of the app is.
    static void UseRealTime() { _usingDebugTime = false; }

    /// Raised by every skip.
    static inline Event<> UsingTimeServiceDebugTime;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    static void Skip(TimeSpan span);

    DateTime _firstInstallDateTime;
    Ref<DataStore> _dataStore;

    // These outlive a restart of the game, like the process that holds them.
    static inline bool _usingDebugTime = false;
    static inline DateTime _debugTime;
};

} // namespace Vorlan
