#include "game/online/AccountRecovery.h"

#include "game/boot/LoadingController.h"
#include "game/core/Service.h"
#include "game/core/player/ClientPlayerInfo.h"
#include "game/online/BackendCalls.h"
#include "game/online/PlayfabUtils.h"

#include "services/device/DeviceIdentity.h"

#include "shared/SharedGameConsts.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/platform/Preferences.h"

#include <utility>

namespace Vorlan::AccountRecovery {
namespace {

/// Stores `text` under `key`, or removes the key when the account has no such record.
void StoreOrForget(std::string_view key, const Json& text) {
    if (text.IsString())
        Preferences::SetString(key, text.AsString());
    else
        Preferences::DeleteKey(key);
}

/// The device's own records would otherwise go up over the recovered account's at the next
/// sync: the recovered records and ids replace them before the restart.
void TakeOver(const Json& login, const Json& profile) {
    namespace Consts = ClientServerShared::SharedGameConsts;
    Preferences::SetString(ClientPlayerInfo::cPlayerMasterIDKey, login["PlayFabId"].AsString());
    Preferences::SetString(ClientPlayerInfo::cPlayerTitleIDKey,
                           login["EntityToken"]["Entity"]["Id"].AsString());
    const Json& objects = profile["Objects"];
    StoreOrForget("entitydata", objects["data"]["EscapedDataObject"]);
    StoreOrForget("entityreadonlydata", objects["readonly"]["EscapedDataObject"]);
    const Json& payload = login["InfoResultPayload"];
    StoreOrForget("data", payload["UserData"][Consts::PLAYER_DATA_KEY]["Value"]);
    StoreOrForget("readOnlyData",
                  payload["UserReadOnlyData"][Consts::READONLY_PLAYER_DATA_KEY]["Value"]);
    if (const Ref<LoadingController> loading = Service<LoadingController>::Get())
        loading->UnloadAllScenesAndRestart(ReloadGameReason::RecoveredAccount);
}

/// Moves this device's id to the account of `login`, then restarts as that account.
void LinkDeviceAndRestart(Tracked* owner, const Json& login, const std::string& completeLine) {
    const std::string device = DeviceIdentity::UniqueId(Engine::DataDirectory());
    BackendCalls::CallPlayFab(
        "Client/LinkAndroidDeviceID", {{"AndroidDeviceId", device}, {"ForceLink", true}},
        "PlayfabRequest: LinkAndroidDeviceID",
        {owner,
         [owner, login, completeLine](const Json&) {
             Log::Info("Successfully linked device ID to playfab account");
             if (!completeLine.empty())
                 Log::Info("{}", completeLine);
             BackendCalls::CallPlayFab(
                 "Profile/GetProfile",
                 {{"Entity", login["EntityToken"]["Entity"]}, {"DataAsObject", false}},
                 "PlayfabRequest: GetEntityProfileRequest",
                 {owner, [login](const Json& reply) { TakeOver(login, reply["Profile"]); }},
                 {owner,
                  [](const PlayFab::Error& error) {
                      Log::Error("The recovered account's records are not read: {}",
                                 error.GenerateErrorReport());
                  }},
                 false);
         }},
        {owner,
         [](const PlayFab::Error& error) {
             Log::Error("Failed to link device ID to playfab account {}",
                        error.GenerateErrorReport());
         }},
        false);
}

} // namespace

void Recover(Tracked* owner, Recovery recovery, Callback<> onLoggedIn, Callback<> onLoginFailed) {
    recovery.loginRequest.Set("InfoRequestParameters",
                              PlayfabUtils::PlayerCombinedInfoRequestParams());
    const std::string path = recovery.loginPath;
    BackendCalls::CallPlayFab(
        path, std::move(recovery.loginRequest),
        "PlayfabRequest: " + path.substr(path.find('/') + 1),
        {owner,
         [owner, recovery, onLoggedIn, onLoginFailed](const Json& login) {
             // An answer without the account's ids has logged nobody in, whatever its status.
             if (!login["PlayFabId"].IsString() ||
                 !login["EntityToken"]["Entity"]["Id"].IsString()) {
                 Log::Error("{}the answer holds no account", recovery.loginFailedLine);
                 return onLoginFailed();
             }
             onLoggedIn();
             Log::Info("{}", recovery.authenticatedLine);
             if (recovery.forcedLinkPath.empty())
                 return LinkDeviceAndRestart(owner, login, recovery.completeLine);
             const std::string& link = recovery.forcedLinkPath;
             BackendCalls::CallPlayFab(
                 link, recovery.forcedLinkRequest,
                 "PlayfabRequest: " + link.substr(link.find('/') + 1),
                 {owner,
                  [owner, login, recovery](const Json&) {
                      LinkDeviceAndRestart(owner, login, recovery.completeLine);
                  }},
                 {owner,
                  [recovery](const PlayFab::Error& error) {
                      Log::Error("{}{} {}", recovery.forcedLinkFailedLine,
                                 error.GenerateErrorReport(), PlayFab::ErrorName(error.errorCode));
                  }},
                 false);
         }},
        {owner,
         [recovery, onLoginFailed](const PlayFab::Error& error) {
             Log::Error("{}{}", recovery.loginFailedLine, error.GenerateErrorReport());
             onLoginFailed();
         }},
        false);
}

} // namespace Vorlan::AccountRecovery
