#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Json.h"

#include <string_view>

namespace Vorlan::AccountRecovery {

/// Takes over the account that a sign-in belongs to, on this device: logs in with the sign-in
/// (`loginPath`, such as "Client/LoginWithFacebook", with its `loginRequest`), moves this
/// device's id to that account, puts that account's records and ids in place of the device's
/// own, and restarts the game as `RecoveredAccount`. The restart ends the session, so the
/// pipeline logs in afresh and finds the recovered progress. `onFailed` when a step fails.
void Recover(Tracked* owner, std::string_view loginPath, Json loginRequest, Callback<> onFailed);

} // namespace Vorlan::AccountRecovery
