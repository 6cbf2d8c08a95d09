#pragma once

namespace Vorlan {

/// Where a friend relation stands: both sides agreed, asked by us, or asked of us.
enum class FriendStatus { Friend = 0, Pending = 1, Unconfirmed = 2 };

} // namespace Vorlan
