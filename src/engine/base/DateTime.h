#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Vorlan {

/// A length of wall-clock time, to the microsecond.
struct TimeSpan {
    int64_t microseconds = 0;

    static constexpr TimeSpan Seconds(double count) { return {int64_t(count * 1e6)}; }
    static constexpr TimeSpan Minutes(double count) { return Seconds(count * 60); }
    static constexpr TimeSpan Hours(double count) { return Seconds(count * 3600); }
    static constexpr TimeSpan Days(double count) { return Seconds(count * 86400); }

    constexpr double TotalSeconds() const { return double(microseconds) / 1e6; }
    constexpr double TotalMinutes() const { return TotalSeconds() / 60; }
    constexpr double TotalHours() const { return TotalSeconds() / 3600; }
    constexpr double TotalDays() const { return TotalSeconds() / 86400; }

    constexpr TimeSpan operator+(TimeSpan t) const { return {microseconds + t.microseconds}; }
    constexpr TimeSpan operator-(TimeSpan t) const { return {microseconds - t.microseconds}; }
    constexpr auto operator<=>(const TimeSpan&) const = default;
};

/// An instant. It has no zone: local time is only a way to print one.
class DateTime {
public:
    /// The minimum date, 0001-01-01.
    constexpr DateTime() = default;

    static constexpr DateTime FromUnix(TimeSpan sinceEpoch) { return DateTime(sinceEpoch); }
    static constexpr DateTime FromUnixSeconds(int64_t seconds) {
        return DateTime({seconds * 1'000'000});
    }
    static DateTime FromUtc(int year, int month, int day, int hour = 0, int minute = 0,
                            int second = 0);
    /// Reads ISO 8601, as in "2026-03-01T12:00:00.25+02:00". No zone means UTC.
    static std::optional<DateTime> Parse(std::string_view text);

    constexpr TimeSpan SinceEpoch() const { return _sinceEpoch; }
    int64_t UnixSeconds() const;
    /// The UTC midnight that began this day.
    DateTime Date() const;

    /// ISO 8601 in UTC, with a fraction only when there is one.
    std::string ToString() const;
    /// Prints with a `strftime` pattern.
    std::string FormatUtc(const char* pattern) const;
    std::string FormatLocal(const char* pattern) const;

    constexpr DateTime operator+(TimeSpan t) const { return DateTime(_sinceEpoch + t); }
    constexpr DateTime operator-(TimeSpan t) const { return DateTime(_sinceEpoch - t); }
    constexpr TimeSpan operator-(DateTime t) const { return _sinceEpoch - t._sinceEpoch; }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    constexpr explicit DateTime(TimeSpan sinceEpoch) : _sinceEpoch(sinceEpoch) {}

    TimeSpan _sinceEpoch{-62'135'596'800'000'000};
};

/// The wall clock. Everything reads the time here, so that tests can own it.
namespace Clock {

DateTime UtcNow();
/// Makes the clock virtual: it reads `now` and moves only by `Advance`. None makes it real again.
void SetVirtual(std::optional<DateTime> now);
/// Does nothing to the real clock.
void Advance(TimeSpan span);

} // namespace Clock
} // namespace Vorlan
