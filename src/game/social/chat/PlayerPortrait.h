#pragma once

#include "game/online/profile/ProfileCache.h"

#include <string_view>

namespace Vorlan {

class Image;
class Sprite;

namespace Social {

/// One of the bakery's staff portraits, always the same one for a player, which stands for the
/// player's face wherever the social screens show one.
Sprite* PlayerPortrait(std::string_view titlePlayerID);
/// Shows the player's portrait in `image`, if there is one.
void ShowPlayerPortrait(Image* image, std::string_view titlePlayerID);
/// Calls back with the player's profile from the profile cache, fetching it when needed; not at
/// all when there is no cache or the player cannot be found.
void LookUpPlayer(const std::string& titlePlayerID, ProfileCache::OnProfile onFound);

} // namespace Social
} // namespace Vorlan
