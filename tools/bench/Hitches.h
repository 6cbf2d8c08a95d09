#pragma once

namespace Vorlan::Bench {

/// Starts the shipped game afresh and draws every frame while the player builds each station in
/// turn, saves, and opens the settings and the menu, and prints the worst frame after each against
/// the usual one. True when none of them takes more than a 60 Hz frame longer than the usual.
bool MeasureHitches();

} // namespace Vorlan::Bench
