/*
 * Answers questions about the build from compile-time constants, so the results stay the same
 * while the app runs.
 */
#include "game/core/AppVersion.h"

#include "game/core/ClientSettings.h"

namespace Vorlan {

std::string_view AppVersion() { return VORLAN_VERSION; }

std::string_view TitleDataVersion() { return ClientSettings::TITLE_DATA_VERSION; }

bool IsOnlineBuild() { return ClientSettings::ONLINE_SUPPORTED; }

} // namespace Vorlan
