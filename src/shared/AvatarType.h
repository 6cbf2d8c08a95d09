#pragma once

namespace ClientServerShared {

/// How a player's picture is made: rendered from the character, or fetched from its address.
enum class AvatarType { None = 0, Generated = 1, FBProfilePic = 2 };

} // namespace ClientServerShared
