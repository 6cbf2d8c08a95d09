#include "game/online/FacebookManager.h"

#include "game/core/Service.h"
#include "game/core/player/ClientPlayerInfo.h"
#include "game/online/AccountRecovery.h"
#include "game/online/BackendCalls.h"
#include "game/online/ProfileService.h"

#include "services/ServiceHub.h"
#include "services/facebook/FacebookGraph.h"
#include "services/standins/SocialSignIn.h"

#include "engine/base/Log.h"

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
    OnPlayfabFBAuthSuccess.Raise();
    AccountRecovery::Recover(this, "Client/LoginWithFacebook",
                             {{"AccessToken", token}, {"CreateAccount", true}},
                             {this, [this] { NotConnectedToFacebook(true); }});
}

void FacebookManager::LoginWithPlayFabUsingFacebook() {
    Log::Info("Facebook account already linked to an account.. attempting to sign in to playfab "
              "using facebook details");
    const std::optional<std::string>& token =
        ServiceHub::Exists() ? ServiceHub::Get().SocialSignIn().FacebookAccessToken()
                             : std::nullopt;
    const auto login = [this](const std::string& accessToken) {
        BackendCalls::CallPlayFab(
            "Client/LoginWithFacebook", {{"AccessToken", accessToken}, {"CreateAccount", true}},
            "PlayfabRequest: LoginWithFacebook",
            {this,
             [this](const Json&) {
                 Log::Info("Successfully logged in with Playfab using Facebook details..");
                 ConnectedToFacebook();
             }},
            {this, [this](const PlayFab::Error& error) {
                 Log::Error("Failed to authenticate with facebook on playfab: {}",
                            error.GenerateErrorReport());
                 NotConnectedToFacebook(true);
             }});
    };
    if (token)
        return login(*token);
    Log::Info("No FB access token found, refreshing the access token..");
    SignIn({this,
            [this, login](const std::string& fresh) {
                RequestGraph(fresh);
                login(fresh);
            }},
           {this, [] {}}, true);
}

void FacebookManager::LogoutWithFacebook(Callback<> onSuccess,
                                         Callback<const std::string&> onFailure) {
    BackendCalls::CallPlayFab(
        "Client/UnlinkFacebookAccount", Json::Object(), "PlayfabRequest: UnlinkFacebookAccount",
        {this,
         [this, onSuccess](const Json&) {
             Log::Info("Successfully unlinked facebook account");
             ServiceHub::Get().SocialSignIn().SignOut(Provider::Facebook);
             NotConnectedToFacebook(false);
             if (const Ref<ProfileService> profile = Service<ProfileService>::Get())
                 profile->Remote().UpdateAvatar(
                     "", nullptr, {this, [](const ErrorCodes::VorlanError& error) {
                                       Log::Error("Error removing facebook avatar: {}",
                                                  error.ToString());
                                   }});
             onSuccess();
         }},
        {this,
         [onFailure](const PlayFab::Error& error) {
             // The account stays linked, and whoever shows it must keep showing it so.
             Log::Error("Failed to unlink facebook account {} {}", error.GenerateErrorReport(),
                        PlayFab::ErrorName(error.errorCode));
             onFailure(error.errorMessage);
         }},
        false);
}

void FacebookManager::ConnectedToFacebook() {
    _isConnectedWithFacebook = true;
    _facebookErrorOccurred = false;
}

void FacebookManager::NotConnectedToFacebook(bool wasError) {
    _isConnectedWithFacebook = false;
    _facebookErrorOccurred = wasError;
    if (wasError)
        OnFacebookLoginError.Raise();
}

} // namespace Vorlan
