#pragma once

namespace Vorlan {

/// The looks of the profile popup, by how the player shown stands with the local player.
enum class ProfileStyle {
    SelfPlayer = 0,
    Friend = 1,
    PendingFriend = 2,
    UnconfirmedFriend = 3,
    Player = 4
};

} // namespace Vorlan
