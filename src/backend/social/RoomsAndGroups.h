#pragma once

#include "backend/PlayFabCalls.h"

namespace Vorlan::Backend {

/// Rooms where two players meet for a match: join any open room, or open one and wait in it.
/// A room is found by its name, and only its players may look into it.
std::vector<PlayFabCall> RoomCalls();

/// The group calls that a player makes on their own behalf: joining a clan as its newest member,
/// asking to join one, and reading a clan's shared data with its members.
std::vector<PlayFabCall> GroupCalls();

} // namespace Vorlan::Backend
