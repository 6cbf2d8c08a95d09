#pragma once

namespace Vorlan::Bench {

/// Plays the full store for `minutes` of game time as fast as it runs, drawing a few frames a
/// second, and prints the resident memory each minute. True when it stays under the ceiling and
/// is flat from the sixth of the run (the tenth minute of an hour) to its end.
bool MeasureMemory(double minutes);

} // namespace Vorlan::Bench
