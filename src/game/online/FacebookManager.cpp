#include "game/online/FacebookManager.h"

#include "game/core/Service.h"
#include "game/core/network/NetworkService.h"
#include "game/core/player/ClientPlayerInfo.h"
#include "game/core/titledata/TitleDataService.h"
#include "game/online/AccountRecovery.h"
#include "game/online/BackendCalls.h"
#include "game/online/ProfileService.h"
#include "game/social/friends/ClientPlayerFriends.h"
#include "game/ui/UIService.h"

#include "services/ServiceHub.h"
#include "services/facebook/FacebookGraph.h"
#include "services/standins/SocialSignIn.h"

#include "engine/base/Log.h"
#include "engine/ui/Localization.h"

namespace Vorlan {
namespace {

VORLAN_COMPONENT(FacebookManager);

using Provider = StandIns::SocialSignIn::Provider;
using Result = StandIns::SocialSignIn::Result;

constexpr int pictureSize = 128;

ClientPlayerInfo* PlayerInfo() {
    const Ref<ProfileService> profile = Service<ProfileService>::Get();
    return profile ? profile->GetClientPlayerInfo() : nullptr;
}

} // namespace

void FacebookManager::OnCreate() { Service<FacebookManager>::Register(this); }

void FacebookManager::OnDestroy() { Service<FacebookManager>::Unregister(this, true); }

void FacebookManager::InitFacebook() {
    if (_initialized)
        return;
    Log::Info("FB: Initializing Facebook..");
    _initialized = true;
    Log::Info("Facebook Initialized");
}

/// Signs in on the "phone"; the token reaches `onToken` and never the log.
void FacebookManager::SignIn(Callback<const std::string&> onToken, Callback<> onFailure,
                             bool silent) {
    InitFacebook();
    if (!ServiceHub::Exists())
        return onFailure();
    Log::Filtered("Network", "FB: LogInWithReadPermissions");
    ServiceHub::Get().SocialSignIn().SignIn(Provider::Facebook,
                                            {this,
                                             [this, onToken, onFailure](const Result& result) {
                                                 if (result.cancelled) {
                                                     Log::Error("Facebook Auth Cancelled");
                                                     return;
                                                 }
                                                 if (!result.error.empty()) {
                                                     Log::Error("Facebook Auth Failed: {} \n {}",
                                                                result.error, result.account);
                                                     onFailure();
                                                     return NotConnectedToFacebook(true);
                                                 }
                                                 onToken(result.token);
                                             }},
                                            silent);
}

void FacebookManager::LinkAccountWithFacebook(Callback<> onSuccess, Callback<> onFailure) {
    SignIn({this,
            [this, onSuccess, onFailure](const std::string& token) {
                RequestGraph(token);
                Link(token, onSuccess, onFailure);
            }},
           onFailure);
}

void FacebookManager::Link(const std::string& token, Callback<> onSuccess, Callback<> onFailure) {
    BackendCalls::CallPlayFab(
        "Client/LinkFacebookAccount", {{"AccessToken", token}},
        "PlayfabRequest: LinkFacebookAccount",
        {this,
         [this, onSuccess](const Json&) {
             OnPlayfabFBAuthSuccess.Raise();
             ConnectedToFacebook();
             Log::Info("PlayFab Facebook Auth Complete");
             onSuccess();
         }},
        {this,
         [this, token, onFailure](const PlayFab::Error& error) {
             Log::Error("PlayFab Facebook Auth Failed: {} {}", error.GenerateErrorReport(),
                        PlayFab::ErrorName(error.errorCode));
             if (error.errorCode == PlayFab::ErrorCode::LinkedAccountAlreadyClaimed)
                 return GetLinkedFacebookAccountFromPlayfab(token);
             onFailure();
             NotConnectedToFacebook(false);
         }},
        false);
}

/// The name and picture of the signed-in account, once its sign-in has succeeded.
void FacebookManager::RequestGraph(const std::string& token) {
    Facebook::Graph& graph = ServiceHub::Get().FacebookGraph();
    graph.GetFirstName(token,
                       {this,
                        [this](const std::string& name) {
                            _facebookProfileName = name;
                            if (const Ref<ProfileService> profile = Service<ProfileService>::Get())
                                profile->Remote().UpdateDisplayNameRemote(name, nullptr, nullptr);
                        }},
                       nullptr);
    graph.GetPictureUrl(
        token, pictureSize,
        {this,
         [this](const std::string& url) {
             _facebookProfileImageURL = url;
             ClientPlayerInfo* info = PlayerInfo();
             const Ref<ProfileService> profile = Service<ProfileService>::Get();
             const std::optional<std::string>& stored =
                 info ? info->GetClientEntityData().ReadOnlyData().AvatarURL : std::nullopt;
             if (!profile || (stored && stored->size() > 3))
                 return;
             profile->Remote().UpdateAvatar(
                 url, {this, [] { Log::Info("Successfully updated playfab avatar image url"); }},
                 {this, [](const ErrorCodes::VorlanError& error) {
                      Log::Info("Failed to update playfab avatar image url: {}", error.ToString());
                  }});
         }},
        nullptr);
}

/// This Facebook account belongs to another backend account: take that one over.
void FacebookManager::GetLinkedFacebookAccountFromPlayfab(const std::string& token) {
    Log::Info("Facebook account already linked to an account.. attempting to recover playfab "
              "account using facebook details");
    AccountRecovery::Recover(
        this,
        {.loginPath = "Client/LoginWithFacebook",
         .loginRequest = {{"AccessToken", token}, {"CreateAccount", true}},
         .authenticatedLine = "Authenticated with facebook on playfab",
         .forcedLinkPath = "Client/LinkFacebookAccount",
         .forcedLinkRequest = {{"AccessToken", token}, {"ForceLink", true}},
         .forcedLinkFailedLine = "PlayFab Facebook Auth Failed after auth: ",
         .loginFailedLine = "Failed to authenticate with facebook on playfab: ",
         .completeLine = "PlayFab Facebook Auth Complete"},
        {this, [this] { OnPlayfabFBAuthSuccess.Raise(); }},
        {this, [this] { NotConnectedToFacebook(true); }});
}

void FacebookManager::LoginWithPlayFabUsingFacebook() {
    Log::Info("Facebook account already linked to an account.. attempting to sign in to playfab "
              "using facebook details");
    const std::optional<std::string>& token =
        ServiceHub::Exists() ? ServiceHub::Get().SocialSignIn().FacebookAccessToken()
                             : std::nullopt;
    if (!token) {
        Log::Info("No FB access token found, refreshing the access token..");
        return LoginToFacebookToRefreshToken();
    }
    LoginWithFacebook(*token,
                      {this,
                       [] {
                           Log::Info("Successfully logged in with Playfab using Facebook "
                                     "details..");
                       }},
                      {this, [](const PlayFab::Error& error) {
                           Log::Error("Failed to authenticate with facebook on playfab: {}",
                                      error.GenerateErrorReport());
                       }});
}

/// The pipeline's login for a linked account found no token on the phone: the player signs in
/// to Facebook again, without a dialog where the phone remembers the account.
void FacebookManager::LoginToFacebookToRefreshToken() {
    Log::Info("Logging into facebook..");
    SignIn({this,
            [this](const std::string& fresh) {
                RequestGraph(fresh);
                LoginWithFacebook(
                    fresh, {this, [] { Log::Info("Logged into facebook after refreshing key"); }},
                    {this, [](const PlayFab::Error& error) {
                         Log::Error("Failed to login to facebook after refreshing key: {}",
                                    error.GenerateErrorReport());
                     }});
            }},
           {this, [] {}}, true);
}

void FacebookManager::LoginWithFacebook(const std::string& token, Callback<> onLoggedIn,
                                        Callback<const PlayFab::Error&> onFailed) {
    BackendCalls::CallPlayFab("Client/LoginWithFacebook",
                              {{"AccessToken", token}, {"CreateAccount", true}},
                              "PlayfabRequest: LoginWithFacebook",
                              {this,
                               [this, onLoggedIn](const Json&) {
                                   onLoggedIn();
                                   ConnectedToFacebook();
                               }},
                              {this,
                               [this, onFailed](const PlayFab::Error& error) {
                                   onFailed(error);
                                   NotConnectedToFacebook(true);
                               }},
                              false);
}

void FacebookManager::LogoutWithFacebook(Callback<> onUnlinked) {
    const Ref<UIService> ui = Service<UIService>::Get();
    if (!ui)
        return;
    // Nothing is unlinked unless the player agrees; closing the question keeps the link.
    ui->ShowConfirmationPopup(Localization::Translate("warning"),
                              Localization::Translate("logging-out-from-facebook"),
                              {this, [this, onUnlinked] { UnlinkFacebook(onUnlinked); }});
}

void FacebookManager::UnlinkFacebook(Callback<> onUnlinked) {
    const Ref<UIService> ui = Service<UIService>::Get();
    if (ui)
        ui->ShowSpinner();
    BackendCalls::CallPlayFab(
        "Client/UnlinkFacebookAccount", Json::Object(), "PlayfabRequest: UnlinkFacebookAccount",
        {this,
         [this, onUnlinked](const Json&) {
             Log::Info("Successfully unlinked facebook account");
             if (const Ref<UIService> ui = Service<UIService>::Get())
                 ui->HideSpinner();
             onUnlinked();
             ServiceHub::Get().SocialSignIn().SignOut(Provider::Facebook);
             NotConnectedToFacebook(false);
             if (const Ref<ProfileService> profile = Service<ProfileService>::Get())
                 profile->Remote().UpdateAvatar(
                     "", nullptr, {this, [](const ErrorCodes::VorlanError& error) {
                                       Log::Error("Error removing facebook avatar: {}",
                                                  error.ToString());
                                   }});
             RefreshFriends();
         }},
        {this,
         [](const PlayFab::Error& error) {
             Log::Error("Failed to unlink facebook account {} {}", error.GenerateErrorReport(),
                        PlayFab::ErrorName(error.errorCode));
             // The account stays linked, so the toggle keeps showing it linked.
             if (const Ref<UIService> ui = Service<UIService>::Get()) {
                 ui->HideSpinner();
                 ui->ShowConfirmationPopup(Localization::Translate("error"),
                                           Localization::Translate("error-unlinking-account") +
                                               error.errorMessage);
             }
         }},
        false);
}

/// The friends list is asked for again when the Facebook link comes or goes, as the
/// connection's last step does: only while friends are a live feature.
void FacebookManager::RefreshFriends() {
    const Ref<Social::ClientPlayerFriends> friends = Service<Social::ClientPlayerFriends>::Get();
    const Ref<NetworkService> network = Service<NetworkService>::Get();
    const auto social = TitleDataService::CurrentTitleData().Features.MajorFeatures.Social.State;
    if (friends && network && network->HasConnectivity() &&
        social == ClientServerShared::TDFeatureState::FeatureState::Live)
        friends->Refresh(true, {this, [] {}}, {this, [](const ErrorCodes::VorlanError&) {}});
}

void FacebookManager::ConnectedToFacebook() {
    _isConnectedWithFacebook = true;
    _facebookErrorOccurred = false;
    RefreshFriends();
}

void FacebookManager::NotConnectedToFacebook(bool wasError) {
    _isConnectedWithFacebook = false;
    _facebookErrorOccurred = wasError;
    if (wasError)
        OnFacebookLoginError.Raise();
    if (const Ref<UIService> ui = Service<UIService>::Get())
        ui->HideSpinner();
}

} // namespace Vorlan
