#pragma once

#include <string>

/// How the game starts, shared by the game's executables and the playtest runner.
namespace Vorlan::Launch {

/// The platform's folder for the game's data: `$XDG_DATA_HOME/vorlan`, or
/// `~/.local/share/vorlan`.
std::string DataDirectory();

/// Loads the first scene, "LoadingScreen", or while the content has none the first scene there
/// is, so that the app still runs. Logs an error when there is no scene at all.
void LoadFirstScene();

/// Whether the playtest runner asked for the small test levels (`--test-levels`). The game reads
/// it where it picks its levels; the player's executables never set it.
bool TestLevels();
void SetTestLevels(bool testLevels);

/// Makes SIGINT and SIGTERM ask the app to stop instead of killing it, so that the game can pause
/// and save first.
void CatchStopSignals();
bool StopRequested();

/// Raises glibc's heap-trim threshold, whose trimming can triple a frame.
void TuneHeap();

} // namespace Vorlan::Launch
