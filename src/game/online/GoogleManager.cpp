/*
 * Takes a Google sign-in from the dialog to the backend, along a start-up path and a settings path
 * that share one helper. The helper turns the sign-in's result into an auth code or a failure, and
 * the code then goes into a backend link request. The player counts as signed in once that link is
 * accepted, or as soon as a silent sign-in succeeds for an account linked earlier. The start-up
 * path reports nothing to its caller, while the settings path answers with a bool.
 */
#include "game/online/GoogleManager.h"

#include "game/core/Service.h"
#include "game/online/AccountRecovery.h"
#include "game/online/BackendCalls.h"

#include "services/ServiceHub.h"
#include "services/standins/SocialSignIn.h"

#include "engine/base/Log.h"

namespace Vorlan {
namespace {

VORLAN_COMPONENT(GoogleManager);

using Provider = StandIns::SocialSignIn::Provider;

} // namespace

void GoogleManager::OnCreate() { Service<GoogleManager>::Register(this); }

void GoogleManager::OnDestroy() { Service<GoogleManager>::Unregister(this, true); }

// The result goes to one of the two callbacks. Without a service hub `onFailed` runs before this
// returns, so callers must be ready for an immediate answer.
void GoogleManager::SignIn(bool prompt, Callback<const std::string&> onCode, Callback<> onFailed) {
    if (!ServiceHub::Exists())
        return onFailed();
    // A silent sign-in takes the account that the dialog remembers, showing nothing.
    ServiceHub::Get().SocialSignIn().SignIn(
        Provider::Google,
        {this,
         [onCode, onFailed](const StandIns::SocialSignIn::Result& result) {
             if (result.cancelled || !result.error.empty()) {
                 Log::Error("Error logging in: {}", result.cancelled ? "Canceled" : "Failed");
                 return onFailed();
             }
             onCode(result.token);
         }},
        !prompt);
}

void GoogleManager::SignedIn() {
    _isLoggedInWithGoogle = true;
    if (_socialFeaturesEnabled)
        Log::Info("Authentication with Google Games successful");
}

void GoogleManager::Init(SignInState state, const Json& accountInfo) {
    // Tested before the account info, so the social features go off even when there is none.
    if (state == SignInState::ConnectOnly || state == SignInState::Disabled) {
        _socialFeaturesEnabled = false;
        return;
    }
    if (!accountInfo.IsObject())
        return Log::Error("No account info to sign in to Google Games with");
    const bool linked = accountInfo["GoogleInfo"].IsObject();
    // A linked account signs in silently for AttemptSignIn and UserSignIn alike. An unlinked one
    // is prompted for AttemptSignIn alone; with UserSignIn it stops at the next check and sees no
    // dialog.
    if (linked && (state == SignInState::AttemptSignIn || state == SignInState::UserSignIn)) {
        Log::Info("Google Games info found,silent login..");
        // The code is dropped here: the backend holds the link already, so there is nothing to
        // exchange it for.
        return SignIn(false, {this, [this](const std::string&) { SignedIn(); }}, {this, [] {}});
    }
    if (state != SignInState::AttemptSignIn)
        return;
    Log::Info("No Google Games info found, showing login prompt..");
    SignIn(true,
           {this,
            [this](const std::string& code) {
                // Nothing is forced here, so the backend can answer that the account is already
                // linked, and that answer starts the recovery below. Other errors end the step
                // without marking the player signed in.
                BackendCalls::CallPlayFab(
                    "Client/LinkGoogleAccount", {{"ServerAuthCode", code}},
                    "PlayfabRequest: LinkGoogleAccount",
                    {this,
                     [this](const Json&) {
                         Log::Info("Linked Google account successfully  Success");
                         SignedIn();
                     }},
                    {this,
                     [this, code](const PlayFab::Error& error) {
                         if (error.errorCode != PlayFab::ErrorCode::AccountAlreadyLinked)
                             return;
                         Log::Info("Google account already linked to an account.. attempting to "
                                   "recover playfab account using google user");
                         // An auth code is good for one exchange, and the login spends it:
                         // the account it reaches holds the link already, so none is forced.
                         AccountRecovery::Recover(
                             this,
                             {.loginPath = "Client/LoginWithGoogleAccount",
                              .loginRequest = {{"ServerAuthCode", code}, {"CreateAccount", false}},
                              .authenticatedLine = "Authenticated with google on playfab",
                              .loginFailedLine = "Playfab error: "},
                             {this, [] {}}, {this, [] {}});
                     }},
                    false);
            }},
           {this, [] {}});
}

void GoogleManager::SignInAndLink(Callback<bool> onDone) {
    SignIn(true,
           {this,
            [this, onDone](const std::string& code) {
                // ForceLink moves the Google account here even if another backend account held it,
                // so no recovery follows. `onDone` gets true after the link, and false for a
                // refused link or a failed sign-in.
                BackendCalls::CallPlayFab(
                    "Client/LinkGoogleAccount", {{"ServerAuthCode", code}, {"ForceLink", true}},
                    "PlayfabRequest: LinkGoogleAccount",
                    {this,
                     [this, onDone](const Json&) {
                         SignedIn();
                         onDone(true);
                     }},
                    {this,
                     [onDone](const PlayFab::Error& error) {
                         Log::Error("Playfab error: {}", error.GenerateErrorReport());
                         onDone(false);
                     }},
                    false);
            }},
           {this, [onDone] { onDone(false); }});
}

void GoogleManager::SignOut() {
    if (ServiceHub::Exists())
        ServiceHub::Get().SocialSignIn().SignOut(Provider::Google);
}

} // namespace Vorlan
