/*
 * Measures play time, sessions and consecutive days, and carries them from one run to the next in
 * the preferences. StartSession fixes the session's time in _now, loads the earlier times and
 * decides whether the session counts as new; CalculateConsecutiveDays then works from those loaded
 * values. Play time grows in memory every frame and is written only when GetTotalSecondsPlayed is
 * called.
 */
#include "game/analytics/TimeTracker.h"

#include "engine/base/Log.h"
#include "engine/platform/Preferences.h"
#include "game/core/Service.h"

#include <cmath>
#include <cstdlib>
#include <fmt/format.h>

namespace Vorlan::Analytics {

VORLAN_COMPONENT(TimeTracker);

namespace {

constexpr const char* cTotalSecondsPlayed = "Vorlan-TotalSecondsPlayed";
constexpr const char* cFirstAppLoadTime = "Vorlan-FirstAppLoadTime";
constexpr const char* cLastAppLoadTime = "Vorlan-LastAppLoadTime";
constexpr const char* cLastDayAppLoadTime = "Vorlan-LastDayAppLoadTime";
constexpr const char* cConsecutiveDays = "Vorlan-ConsecutiveDays";
constexpr const char* cSessionCount = "Vorlan-SessionCount";

/// How long after a session's start a return to the game counts as a new session.
constexpr TimeSpan cNewSessionAfter = TimeSpan::Minutes(30);

} // namespace

void TimeTracker::Describe(Fields& fields) {
    fields("debugMode", _debugMode);
    fields("addDay", _addDay);
    fields("addHour", _addHour);
    fields("addMinute", _addMinute);
}

void TimeTracker::OnCreate() { Service<TimeTracker>::Register(this); }

void TimeTracker::OnDestroy() { Service<TimeTracker>::Unregister(this, true); }

void TimeTracker::OnStart() {
    Log::Info("Time set to {}", FormatStored(GetCurrentTime()));
    Init();
    // A return from pause may already have started the session, and a second start would measure
    // its gap from the first.
    if (!_sessionStarted)
        StartSession();
}

void TimeTracker::Init() {
    _totalSecondsPlayed = float(Preferences::GetInt(cTotalSecondsPlayed, 0));
}

void TimeTracker::Update() { _totalSecondsPlayed += Time::Delta; }

void TimeTracker::OnPause(bool paused) {
    if (!paused)
        StartSession();
    else if (_sessionStarted)
        StoreTime(cLastDayAppLoadTime, _now);
}

DateTime TimeTracker::GetCurrentTime() const {
    DateTime now = Clock::UtcNow();
    if (_debugMode)
        now = now + TimeSpan::Days(_addDay) + TimeSpan::Hours(_addHour) +
              TimeSpan::Minutes(_addMinute);
    return now;
}

std::string TimeTracker::FormatStored(DateTime time) {
    const int64_t micro = time.SinceEpoch().microseconds;
    // The fraction is written in seven digits, so microseconds are multiplied by 10: 250,000 gives
    // "2500000". Adding a million before the second remainder keeps it positive for times before
    // the epoch: -1 becomes 999,999.
    const int64_t ticks = ((micro % 1'000'000) + 1'000'000) % 1'000'000 * 10;
    std::string zone = time.FormatLocal("%z"); // "+0100"
    if (zone.size() == 5)
        zone.insert(3, ":");
    return fmt::format("{}.{:07}{}", time.FormatLocal("%Y-%m-%dT%H:%M:%S"), ticks, zone);
}

std::optional<DateTime> TimeTracker::ParseStored(const std::string& text) {
    // "null" is the default that LoadTime asks for when the key is absent.
    if (text.empty() || text == "null")
        return std::nullopt;
    return DateTime::Parse(text);
}

DateTime TimeTracker::LoadTime(const char* key, DateTime fallback, bool storeFallback) {
    const std::string text = Preferences::GetString(key, "null");
    if (const std::optional<DateTime> stored = ParseStored(text))
        return *stored;
    if (text != "null")
        Log::Error("[TimeTracker] The stored time under {} does not read, and is set afresh", key);
    if (storeFallback)
        StoreTime(key, fallback);
    return fallback;
}

void TimeTracker::StoreTime(const char* key, DateTime time) {
    Preferences::SetString(key, FormatStored(time));
}

void TimeTracker::StartSession() {
    _sessionStarted = true;
    _now = GetCurrentTime();
    _firstAppLoadTime = LoadTime(cFirstAppLoadTime, _now, true);
    // The previous start has to be read before the next line overwrites it, or the gap below would
    // always be zero.
    _lastAppLoadTime = LoadTime(cLastAppLoadTime, _now, false);
    StoreTime(cLastAppLoadTime, _now);
    _lastDayAppLoadTime = LoadTime(cLastDayAppLoadTime, _now, true);

    _sessionCount = Preferences::GetInt(cSessionCount, 0);
    // The gap runs from the previous start, counted or not. After a start at 10:00, returns at
    // 10:20 and 10:45 are gaps of 20 and 25 minutes, and neither is a new session.
    if (_sessionCount <= 0) {
        _sessionCount = 1;
        Preferences::SetInt(cSessionCount, _sessionCount);
        OnNewSession.Raise();
    } else if (_now - _lastAppLoadTime >= cNewSessionAfter) {
        ++_sessionCount;
        Preferences::SetInt(cSessionCount, _sessionCount);
        // Listeners run before the consecutive days are worked out, so they still see the earlier
        // day count.
        OnNewSession.Raise();
        // Only the stored time changes. _lastDayAppLoadTime keeps the loaded value, which the day
        // calculation below still needs.
        StoreTime(cLastDayAppLoadTime, _now);
    }
    CalculateConsecutiveDays();
}

void TimeTracker::CalculateConsecutiveDays() {
    _consecutiveDays = Preferences::GetInt(cConsecutiveDays, 0);
    const double hours = std::abs((_now - _lastDayAppLoadTime).TotalHours());
    // Whole spans of 24 hours count, not calendar days: 23 hours leave the run as it is, 30 hours
    // add one, and 50 hours set it back to 0.
    const int days = int(hours / 24);
    if (days == 0)
        return;
    _consecutiveDays = days == 1 ? _consecutiveDays + 1 : 0;
    Preferences::SetInt(cConsecutiveDays, _consecutiveDays);
    _lastDayAppLoadTime = _now;
    StoreTime(cLastDayAppLoadTime, _now);
}

int TimeTracker::GetTotalSecondsPlayed() {
    // The cast drops the fraction from the result, so 59.9 gives 59, while the running total keeps
    // it.
    const int seconds = int(_totalSecondsPlayed);
    Preferences::SetInt(cTotalSecondsPlayed, seconds);
    return seconds;
}

int TimeTracker::GetSecondsSinceInstall() const {
    return int((GetCurrentTime() - _firstAppLoadTime).TotalSeconds());
}

// Uses the session's start, so unlike the seconds above it does not change during a session.
int TimeTracker::GetDaysSinceInstall() const { return int((_now - _firstAppLoadTime).TotalDays()); }

} // namespace Vorlan::Analytics
