#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Vorlan::Analytics {

/// Keeps the play time, the sessions and the run of consecutive days in the preferences, for the
/// super properties of every analytics event. A session starts when the game starts and on every
/// return to it; it counts as a new one only 30 minutes after the previous start.
class TimeTracker : public Component {
public:
    void Describe(Fields& fields) override;

    /// The wall clock, plus the debug offset when that is on.
    DateTime GetCurrentTime() const;
    void StartSession();
    void CalculateConsecutiveDays();

    /// Stores the whole seconds played and returns them.
    int GetTotalSecondsPlayed();
    int GetSecondsSinceInstall() const;
    int GetDaysSinceInstall() const;
    int GetSessionCount() const { return _sessionCount; }
    int GetConsecutiveDaysPlayed() const { return _consecutiveDays; }
    void Init();

    /// Raised whenever the session count is set to 1 or raised.
    Event<> OnNewSession;

    /// A date-time as it is stored: local time in the round-trip form, with its offset.
    static std::string FormatStored(DateTime time);
    /// None for an absent or unreadable text, which then counts as never stored.
    static std::optional<DateTime> ParseStored(const std::string& text);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnStart() override;
    void Update() override;
    void OnPause(bool paused) override;

    /// The stored time under `key`, or `fallback` (stored too, when `storeFallback`).
    DateTime LoadTime(const char* key, DateTime fallback, bool storeFallback);
    void StoreTime(const char* key, DateTime time);

    bool _debugMode = false;
    int _addDay = 0, _addHour = 0, _addMinute = 0;

    DateTime _now;
    DateTime _firstAppLoadTime, _lastAppLoadTime, _lastDayAppLoadTime;
    float _totalSecondsPlayed = 0;
    int _consecutiveDays = 0;
    int _sessionCount = 0;
    bool _sessionStarted = false;
};

} // namespace Vorlan::Analytics
