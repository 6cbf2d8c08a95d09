#pragma once

#include "game/online/VorlanError.h"

#include "engine/base/Event.h"
#include "engine/base/Json.h"
#include "engine/scene/Component.h"

#include <string>

namespace Vorlan::PlayFab {
struct Error;
}

namespace Vorlan {

/// Connects the player's backend account with a Facebook account: links it from the settings
/// screen, recovers the account that already owns it (moving this device to it, with that
/// account's progress, and restarting), logs in with it when the account is linked, takes the
/// Facebook first name and picture, and unlinks. The phone's Facebook login is the stand-in
/// sign-in of the services, which asks its dialog for an account.
class FacebookManager : public Component {
public:
    bool IsConnectedWithFacebook() const { return _isConnectedWithFacebook; }
    bool FacebookErrorOccurred() const { return _facebookErrorOccurred; }
    const std::string& FacebookProfileName() const { return _facebookProfileName; }
    const std::string& FacebookProfileImageURL() const { return _facebookProfileImageURL; }

    void InitFacebook();
    /// The settings screen's link. A cancelled sign-in answers neither callback.
    void LinkAccountWithFacebook(Callback<> onSuccess, Callback<> onFailure);
    /// The pipeline's login for an account that is linked already.
    void LoginWithPlayFabUsingFacebook();
    /// Asks the player first; once they agree, unlinks. `onUnlinked` when the link is gone; a
    /// failure leaves the account linked and says why in a popup.
    void LogoutWithFacebook(Callback<> onUnlinked);
    /// The unlink itself, once the player has agreed.
    void UnlinkFacebook(Callback<> onUnlinked);

    /// A link, or a recovery login, succeeded.
    Event<> OnPlayfabFBAuthSuccess;
    Event<> OnFacebookLoginError;

private:
    void OnCreate() override;
    void OnDestroy() override;

    /// A silent sign-in, as when the session is renewed at start-up, shows no dialog.
    void SignIn(Callback<const std::string&> onToken, Callback<> onFailure, bool silent = false);
    void RequestGraph(const std::string& token);
    void Link(const std::string& token, Callback<> onSuccess, Callback<> onFailure);
    void GetLinkedFacebookAccountFromPlayfab(const std::string& token);
    void LoginToFacebookToRefreshToken();
    void LoginWithFacebook(const std::string& token, Callback<> onLoggedIn,
                           Callback<const PlayFab::Error&> onFailed);
    void RefreshFriends();
    void ConnectedToFacebook();
    void NotConnectedToFacebook(bool wasError);

    bool _isConnectedWithFacebook = false;
    bool _facebookErrorOccurred = false;
    bool _initialized = false;
    std::string _facebookProfileName;
    std::string _facebookProfileImageURL;
};

} // namespace Vorlan
