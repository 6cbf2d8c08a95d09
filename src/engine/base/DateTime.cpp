/*
 * Converts instants to and from calendar text, and supplies the current time from a real or
 * virtual clock. Instants are microseconds from the Unix epoch, negative before 1970, so whole
 * seconds and days are found by rounding down. Parse and ToString work in UTC; FormatLocal alone
 * applies the local zone.
 */
#include "engine/base/DateTime.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>

#include <fmt/core.h>

namespace Vorlan {
namespace {

// Marks the clock as real, so this one value cannot serve as a virtual time.
constexpr int64_t RealClock = INT64_MIN;
std::atomic<int64_t> virtualMicroseconds = RealClock;

// Rounds down for a positive divisor, where plain division rounds towards zero: -1 by 1'000'000
// gives -1, not 0.
int64_t FloorDivide(int64_t value, int64_t divisor) {
    return value / divisor - (value % divisor < 0);
}

std::tm Split(const DateTime& time, std::tm* (*convert)(const time_t*, std::tm*)) {
    const time_t seconds = time.UnixSeconds();
    std::tm parts{};
    convert(&seconds, &parts);
    return parts;
}

std::string Format(const std::tm& parts, const char* pattern) {
    char text[128];
    // `strftime` returns 0 when the text does not fit, which makes the result empty.
    return {text, std::strftime(text, sizeof text, pattern, &parts)};
}

/// Takes ".123456" off the front of `text`, if it is there.
TimeSpan TakeFraction(std::string_view& text) {
    TimeSpan fraction;
    if (!text.starts_with('.'))
        return fraction;
    text.remove_prefix(1);
    // ".25" gives 200'000 + 50'000. After six digits `unit` is 0, so further digits are consumed
    // but add nothing.
    for (int unit = 100'000; !text.empty() && text[0] >= '0' && text[0] <= '9'; unit /= 10) {
        fraction.microseconds += (text[0] - '0') * unit;
        text.remove_prefix(1);
    }
    return fraction;
}

std::optional<TimeSpan> ParseZone(const std::string& text) {
    if (text.empty() || text == "Z")
        return TimeSpan();
    unsigned hours = 0, minutes = 0;
    if (text.size() != 6 || (text[0] != '+' && text[0] != '-') ||
        std::sscanf(text.c_str() + 1, "%2u:%2u", &hours, &minutes) != 2 || hours > 23 ||
        minutes > 59)
        return std::nullopt;
    // "-05:30" becomes -330 minutes.
    return TimeSpan::Minutes((text[0] == '-' ? -1.0 : 1.0) * (hours * 60 + minutes));
}

} // namespace

DateTime DateTime::FromUtc(int year, int month, int day, int hour, int minute, int second) {
    const std::chrono::sys_days date = std::chrono::year(year) / month / day;
    return FromUnixSeconds(int64_t(date.time_since_epoch().count()) * 86400 + hour * 3600 +
                           minute * 60 + second);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, length = 0;
    // `%n` stores how many characters were read and is not counted among the six results.
    if (std::sscanf(std::string(text).c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &year, &month, &day,
                    &hour, &minute, &second, &length) != 6)
        return std::nullopt;
    // The unsigned casts turn negative values into huge ones, so one comparison checks both
    // bounds. The calendar check rejects dates such as 30 February.
    if (year < 1 || !(std::chrono::year(year) / month / day).ok() || unsigned(hour) > 23 ||
        unsigned(minute) > 59 || unsigned(second) > 59)
        return std::nullopt;
    text.remove_prefix(length);
    // Shortens `text`, so it must run before the zone is parsed from what remains.
    const TimeSpan fraction = TakeFraction(text);
    const std::optional<TimeSpan> zone = ParseZone(std::string(text));
    if (!zone)
        return std::nullopt;
    // The offset is subtracted to reach UTC: 12:00+02:00 is 10:00Z.
    return FromUtc(year, month, day, hour, minute, second) + fraction - *zone;
}

int64_t DateTime::UnixSeconds() const { return FloorDivide(_sinceEpoch.microseconds, 1'000'000); }

DateTime DateTime::Date() const {
    return FromUnixSeconds(FloorDivide(UnixSeconds(), 86400) * 86400);
}

std::string DateTime::ToString() const {
    const std::tm parts = Split(*this, gmtime_r);
    std::string text = fmt::format("{:04}{}", parts.tm_year + 1900, Format(parts, "-%m-%dT%T"));
    // Never negative, as UnixSeconds rounds down: a quarter second before 1970 prints as
    // 23:59:59.75.
    if (const int64_t fraction = (*this - FromUnixSeconds(UnixSeconds())).microseconds) {
        text += fmt::format(".{:06}", fraction);
        text.erase(text.find_last_not_of('0') + 1);
    }
    return text + 'Z';
}

std::string DateTime::FormatUtc(const char* pattern) const {
    return Format(Split(*this, gmtime_r), pattern);
}

std::string DateTime::FormatLocal(const char* pattern) const {
    return Format(Split(*this, localtime_r), pattern);
}

DateTime Clock::UtcNow() {
    // Reads the atomic once, so the value tested is the value returned.
    if (const int64_t now = virtualMicroseconds; now != RealClock)
        return DateTime::FromUnix({now});
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnix({std::chrono::duration_cast<std::chrono::microseconds>(now).count()});
}

void Clock::SetVirtual(std::optional<DateTime> now) {
    virtualMicroseconds = now ? now->SinceEpoch().microseconds : RealClock;
}

void Clock::Advance(TimeSpan span) {
    // Adding to the marker would turn the real clock into a virtual one.
    if (virtualMicroseconds != RealClock)
        virtualMicroseconds += span.microseconds;
}

} // namespace Vorlan
