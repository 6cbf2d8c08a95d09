#pragma once

#include "shared/VorlanTitleData.h"

#include "engine/base/Json.h"
#include "engine/scene/Component.h"

#include <string>

namespace Vorlan {

/// Signs the player in to Play Games after the backend login, as the title data's sign-in
/// state asks, links the Google account, and recovers the account that already owns it. The
/// phone's Play Games sign-in is the stand-in sign-in of the services.
class GoogleManager : public Component {
public:
    using SignInState = ClientServerShared::TDNativeFeatureState::SignInState;

    bool IsLoggedInWithGoogle() const { return _isLoggedInWithGoogle; }
    bool SocialFeaturesEnabled() const { return _socialFeaturesEnabled; }

    /// The pipeline's step. `accountInfo` is the login's account info; without one (a refresh
    /// that failed) the step ends rather than wait for it.
    void Init(SignInState state, const Json& accountInfo);

    /// The settings toggle: a prompted sign-in that takes the Google account over to this
    /// backend account. `onDone` gets whether it is signed in and linked.
    void SignInAndLink(Callback<bool> onDone);
    /// Signs out of Play Games; the backend link is kept.
    void SignOut();

private:
    void OnCreate() override;
    void OnDestroy() override;

    /// Signs in; the auth code reaches `onCode` and never the log.
    void SignIn(bool prompt, Callback<const std::string&> onCode, Callback<> onFailed);
    void SignedIn();

    bool _isLoggedInWithGoogle = false;
    bool _socialFeaturesEnabled = true;
};

} // namespace Vorlan
