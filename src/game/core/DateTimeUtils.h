#pragma once

#include "engine/base/DateTime.h"

#include <optional>
#include <string>

/// Short texts for times and spans.
namespace Vorlan::DateTimeUtils {

/// How long ago `date` was, in the current language, as "5 minutes ago"; none for a time more
/// than a day in the future.
std::optional<std::string> GetPrettyDateLocalized(DateTime date);
/// The same, by the terms of the texts and the numbers in them, before translation.
struct PrettyDate {
    std::string term;
    std::optional<int64_t> number;
};
std::optional<PrettyDate> PrettyDateTerm(TimeSpan sinceThen);

/// A short English text for a span, as "3 hours and 5 minutes".
std::string GetPrettyTimeSpan(TimeSpan span);

} // namespace Vorlan::DateTimeUtils
