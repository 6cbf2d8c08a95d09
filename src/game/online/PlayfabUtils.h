#pragma once

#include "services/playfab/PlayFabError.h"

#include "engine/base/Json.h"

#include <string>

/// Helpers for backend calls that the game makes in several places.
namespace Vorlan::PlayfabUtils {

/// The text that the add-friend popup shows for a backend error.
std::string ErrorMessageFromCode(PlayFab::ErrorCode code);
/// What logins and refreshes ask to get back: the profile, title data, account info, user data,
/// inventory, read-only data and currencies, with the profile's name, avatar, last login and
/// locations.
Json PlayerCombinedInfoRequestParams();

} // namespace Vorlan::PlayfabUtils
