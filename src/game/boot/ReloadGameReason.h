#pragma once

namespace Vorlan {

/// Why the game booted again, so that the new start-up can say what happened.
enum class ReloadGameReason { None, RecoveredAccount, NewUpdate, DeletedAccount };

} // namespace Vorlan
