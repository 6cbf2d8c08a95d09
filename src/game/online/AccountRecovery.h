#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Json.h"

#include <string>

namespace Vorlan::AccountRecovery {

/// How one sign-in provider takes over the account that holds it.
struct Recovery {
    std::string loginPath; ///< Such as "Client/LoginWithFacebook".
    Json loginRequest;
    /// Logged once the login has reached the account, as "Authenticated with facebook on
    /// playfab".
    std::string authenticatedLine;
    /// The provider's link, forced onto the recovered account after the login; none where the
    /// sign-in's credential is good for one exchange only and the login has used it.
    std::string forcedLinkPath;
    Json forcedLinkRequest;
    /// Logged with the error report when the forced link fails; the recovery stops there.
    std::string forcedLinkFailedLine;
    /// Logged with the error report when the login fails.
    std::string loginFailedLine;
    /// Logged once this device belongs to the recovered account, before the restart.
    std::string completeLine;
};

/// Takes over the account that a sign-in belongs to, on this device: logs in with the sign-in,
/// forces the provider's link onto that account, moves this device's id to it, puts that
/// account's records and ids in place of the device's own, and restarts the game as
/// `RecoveredAccount`. The restart ends the session, so the pipeline logs in afresh and finds
/// the recovered progress. `onLoggedIn` once the login has succeeded; `onLoginFailed` when it
/// fails. A later step that fails is logged and ends the recovery without a restart.
void Recover(Tracked* owner, Recovery recovery, Callback<> onLoggedIn, Callback<> onLoginFailed);

} // namespace Vorlan::AccountRecovery
