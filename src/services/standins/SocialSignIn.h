#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"

#include <optional>
#include <string>

namespace Vorlan::Http {
class Client;
}

namespace Vorlan::StandIns {

class SignInDialog;

/// Stands in for the phone's Facebook and Play Games sign-in: it asks the dialog for an account
/// and has the backend's stand-in provider vouch for it with a token, which the backend's login
/// and link calls then accept. For Facebook the token is the access token; for Google it is a
/// one-time server auth code.
class SocialSignIn : public Tracked {
public:
    enum class Provider { Facebook, Google };
    struct Result {
        bool cancelled = false;
        std::string error;   ///< Empty on success.
        std::string token;   ///< Never logged.
        std::string account; ///< The name that the dialog took.
    };

    /// `endpoint` is the local backend's address.
    SocialSignIn(Http::Client& http, std::string endpoint, SignInDialog& dialog,
                 double timeoutSeconds);

    /// A silent sign-in asks the dialog for the account it remembers rather than showing it.
    void SignIn(Provider provider, Callback<const Result&> onDone, bool silent = false);
    /// Forgets the Facebook session, as logging out of the platform does.
    void SignOut(Provider provider);

    /// The access token of the last Facebook sign-in, while signed in.
    const std::optional<std::string>& FacebookAccessToken() const { return _facebookToken; }
    bool IsSignedIn(Provider provider) const;

private:
    Http::Client& _http;
    std::string _endpoint;
    SignInDialog& _dialog;
    double _timeoutSeconds;
    std::optional<std::string> _facebookToken;
    bool _googleSignedIn = false;
};

} // namespace Vorlan::StandIns
