#pragma once

#include <string_view>

namespace Vorlan {

/// The game's version, as "1.0.0".
std::string_view AppVersion();
/// The title-data key of this build, which records are saved with.
std::string_view TitleDataVersion();
/// Whether this is the online build of the game.
bool IsOnlineBuild();

} // namespace Vorlan
