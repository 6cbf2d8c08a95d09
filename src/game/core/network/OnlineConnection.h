#pragma once

#include "engine/scene/Component.h"

namespace Vorlan {

/// What entering online mode needs of the account side: the login state, a refresh for a player
/// who is already logged in, and the connection pipeline for one who is not. The online layer
/// registers one as `Service<OnlineConnection>`; without it online mode cannot be entered.
class OnlineConnection : public Component {
public:
    virtual bool IsLoggedIn() const = 0;
    /// Brings the logged-in player's data up to date.
    virtual void RefreshPotentialMissedData(Callback<> onComplete) = 0;
    /// Logs in and syncs; the callback says whether it worked.
    virtual void ConnectToRemoteServices(Callback<bool> onComplete) = 0;
};

} // namespace Vorlan
