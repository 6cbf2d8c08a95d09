/*
 * Turns an age or a duration into a short text. For an age, GetPrettyDateLocalized subtracts the
 * date from TimeService's now, so a skipped debug time shifts the result; PrettyDateTerm then
 * picks a term and perhaps a number, and the translated term gets the number filled in.
 * GetPrettyTimeSpan stands apart: it formats English directly and uses neither the clock nor the
 * translations.
 */
#include "game/core/DateTimeUtils.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/ui/Localization.h"
#include "game/core/TimeService.h"

#include <cmath>

namespace Vorlan::DateTimeUtils {

std::optional<PrettyDate> PrettyDateTerm(TimeSpan sinceThen) {
    // Both divisions truncate towards zero, so a time less than a day ahead still has 0 days. One
    // hour ahead gives -3600 seconds and 0 days, which passes the test for under 60 seconds and
    // reads as "just-now".
    const int64_t seconds = sinceThen.microseconds / 1'000'000;
    const int64_t days = seconds / 86'400;
    if (days < 0)
        return std::nullopt;
    if (days == 1)
        return PrettyDate{"yesterday", std::nullopt};
    if (days == 0) {
        if (seconds < 60)
            return PrettyDate{"just-now", std::nullopt};
        if (seconds < 120)
            return PrettyDate{"one-minute-ago", std::nullopt};
        if (seconds < 3600)
            return PrettyDate{"minutes-ago", seconds / 60};
        if (seconds < 7200)
            return PrettyDate{"one-hour-ago", std::nullopt};
        return PrettyDate{"hours-ago", seconds / 3600};
    }
    if (days < 7)
        return PrettyDate{"days-ago", days};
    // Part weeks round up: 7 days give 1 and 8 days give 2.
    if (days <= 365)
        return PrettyDate{"weeks-ago", int64_t(std::ceil(double(days) / 7))};
    return PrettyDate{"years-ago", int64_t(std::ceil(double(days) / 365))};
}

std::optional<std::string> GetPrettyDateLocalized(DateTime date) {
    const std::optional<PrettyDate> pretty = PrettyDateTerm(TimeService::TimeNow() - date);
    if (!pretty)
        return std::nullopt;
    const std::string text = Localization::Translate(pretty->term);
    return pretty->number ? Strings::ReplaceAll(text, "{0}", std::to_string(*pretty->number))
                          : text;
}

std::string GetPrettyTimeSpan(TimeSpan span) {
    const double totalSeconds = span.TotalSeconds();
    const int64_t whole = int64_t(totalSeconds);
    // Each unit is what remains after the larger ones: 90,061 seconds split into 1 day, 1 hour, 1
    // minute and 1 second.
    const int64_t seconds = whole % 60, minutes = whole / 60 % 60, hours = whole / 3600 % 24,
                  days = whole / 86'400;
    if (totalSeconds <= 1)
        return fmt::format("{}.{:02} seconds", seconds, int64_t(std::fmod(totalSeconds, 1) * 100));
    if (span.TotalMinutes() <= 1)
        return fmt::format("{} seconds", seconds);
    if (span.TotalHours() <= 1)
        return fmt::format("{} minutes", minutes);
    if (span.TotalDays() <= 1)
        return fmt::format("{} hours and {} minutes", hours, minutes);
    return fmt::format("{} days and {} hours", days, hours);
}

} // namespace Vorlan::DateTimeUtils
